// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "LabelAccessible.h"

#include "Label.h"

#include <QString>

namespace platform {

LabelAccessible::LabelAccessible(Label* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QString LabelAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name)
        return QAccessibleWidget::text(kind);
    // A name given by hand wins, as it does for QLabel.
    QString given = widget()->accessibleName();
    if (!given.isEmpty())
        return given;
    return QString::fromStdU16String(static_cast<const Label*>(widget())->caption());
}

} // namespace platform
