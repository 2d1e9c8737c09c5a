// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Accessibility.h"

#include "Window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QObject>
#include <QString>

namespace platform {

namespace {

// Qt's own factory makes a top-level QWidget a client area; as a window it reaches
// screen readers as a frame named by its caption, as Qt's main windows do. Our
// windows are no QObject classes of their own: they are told apart by type.
QAccessibleInterface* accessibleFor(const QString& /*className*/, QObject* object)
{
    if (auto* window = dynamic_cast<Window*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void Accessibility::install()
{
    QAccessible::installFactory(&accessibleFor);
}

} // namespace platform
