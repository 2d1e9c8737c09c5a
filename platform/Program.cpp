// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Program.h"

#include "Label.h"
#include "ShownAccessible.h"
#include "Window.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

bool endedFlag = false;
bool loopRunning = false;

// Every window of the program that still exists (a box is its asker's to delete);
// no event handler of theirs is on the stack when this runs. Held by guarded
// pointers: a window takes the boxes it owns with it.
void destroyWindows()
{
    QList<QPointer<QWidget>> windows;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        if (widget->testAttribute(Qt::WA_DeleteOnClose))
            windows.append(widget);
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

// Qt's own factory makes a top-level QWidget a client area; as a window it reaches
// screen readers as a frame named by its caption, as Qt's main windows do. Both
// report themselves showing from the start (ShownAccessible says why).
QAccessibleInterface* accessibleControl(const QString& /*className*/, QObject* object)
{
    if (auto* window = dynamic_cast<Window*>(object))
        return new ShownAccessible(window, QAccessible::Window);
    if (auto* label = dynamic_cast<Label*>(object))
        return new ShownAccessible(label, QAccessible::StaticText);
    return nullptr;
}

} // namespace

Program::Program()
{
    // Qt keeps a factory installed once, however often a program starts.
    QAccessible::installFactory(&accessibleControl);
    endedFlag = false;
}

Program::~Program()
{
    destroyWindows();
}

int Program::run()
{
    if (!endedFlag) {
        loopRunning = true;
        QApplication::exec();
        loopRunning = false;
        // The last window closed through its frame ends the program as well.
        endedFlag = true;
    }
    destroyWindows();
    return 0;
}

void Program::end()
{
    if (endedFlag)
        return;
    endedFlag = true;
    // Hidden now, destroyed later: a handler of one of these windows may be the
    // caller. Hiding an open modal box also leaves its nested loop.
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        widget->hide();
        if (widget->testAttribute(Qt::WA_DeleteOnClose))
            widget->deleteLater();
    }
    // Leaves every loop, the nested ones of modal boxes included.
    if (loopRunning)
        QCoreApplication::exit(0);
}

bool Program::ended()
{
    return endedFlag;
}

void Program::dispatch(const Handler& handler)
{
    if (endedFlag || !handler)
        return;
    const Handler running = handler;
    running();
}

} // namespace platform
