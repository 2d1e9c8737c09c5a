// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ShownAccessible.h"

#include <QLabel>

namespace platform {

QString ShownAccessible::text(QAccessible::Text kind) const
{
    const auto* label = qobject_cast<const QLabel*>(widget());
    if (kind == QAccessible::Name && label != nullptr && label->accessibleName().isEmpty())
        return label->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State ShownAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Hidden only once hidden itself, not while its window waits to be shown.
    const bool hidden = widget()->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget()->isHidden();
    state.invisible = hidden;
    state.offscreen = false;
    return state;
}

} // namespace platform
