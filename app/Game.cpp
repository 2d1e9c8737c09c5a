// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Game.h"

#include "ToolkitSetUp.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// Qt's command line: the name the program gives itself, to Qt and the desktop, alone.
// Qt keeps pointers into it.
int argumentCount = 1;
char programName[] = "kuwantera";
char* arguments[] = {programName, nullptr};

// While the window system opens: Qt warns of each display that would not open, which
// says nothing once the next has; where none opens it aborts with advice to
// reinstall. Say what is missing instead.
void startUpMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/)
{
    if (type == QtFatalMsg) {
        std::fputs("kuwantera: no X11 or Wayland display could be opened\n", stderr);
        std::_Exit(1);
    }
}

std::unique_ptr<QApplication> openWindowSystem()
{
    // X first, Xwayland included: only there can the game open each window at its
    // designed place, which a Wayland client cannot choose. Wayland next, so a DISPLAY
    // that names no usable X server still leaves the game on the session's compositor.
    // The user's own choice always wins.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return std::make_unique<QApplication>(argumentCount, arguments);
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    const QtMessageHandler previous = qInstallMessageHandler(&startUpMessage);
    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(previous);
    return application;
}

} // namespace

Game::Game()
    : application_(openWindowSystem())
    , translation_(QLocale::system())
    , random_()
    , forms_(random_)
{
    QApplication::setApplicationName(QString::fromLatin1(programName));
    // The desktop entry's id lets the desktop match the windows to the menu entry.
    QApplication::setDesktopFileName(QStringLiteral(KUWANTERA_APP_ID));
    setUpToolkit();
}

int Game::run()
{
    forms_.start();
    return program_.run();
}

} // namespace app
