// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Accessibility.h"

#include "Label.h"
#include "LabelAccessible.h"
#include "Window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QObject>
#include <QString>

namespace platform {

namespace {

// Our controls are no QObject classes of their own: they are told apart by type.
QAccessibleInterface* accessibleFor(const QString& /*className*/, QObject* object)
{
    if (auto* label = dynamic_cast<Label*>(object))
        return new LabelAccessible(label);
    // A top-level window like Qt's main windows: its name is its caption.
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
