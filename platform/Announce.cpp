// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Announce.h"

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace platform {

void announce([[maybe_unused]] QWidget& source, [[maybe_unused]] const std::u16string& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(&source, QString::fromStdU16String(message));
    QAccessible::updateAccessibility(&announcement);
#endif
}

} // namespace platform
