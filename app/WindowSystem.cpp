// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "WindowSystem.h"

#include <QByteArray>
#include <QList>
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

[[noreturn]] void noDisplay()
{
    std::fputs("kuwantera: no X11 or Wayland display could be opened\n", stderr);
    std::_Exit(1);
}

// While the window system opens: Qt warns of each display that would not open, which
// says nothing once the next has; where none opens it aborts with advice to
// reinstall. Say what is missing instead.
void startUpMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/)
{
    if (type == QtFatalMsg)
        noDisplay();
}

// The Wayland client library finds the compositor's socket under XDG_RUNTIME_DIR
// unless it is handed a socket or a full path; without either it cannot connect, and
// says so on standard error itself, out of Qt's reach.
bool waylandReachable()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET") || qEnvironmentVariable("WAYLAND_DISPLAY").startsWith(u'/')
        || qEnvironmentVariable("XDG_RUNTIME_DIR").startsWith(u'/');
}

// The platforms to try, in order: X first, Xwayland included: only there can the
// game open each window at its designed place, which a Wayland client cannot choose.
// Wayland next, so a DISPLAY that names no usable X server still leaves the game on
// the session's compositor. The player's own choice wins, less the Wayland
// platforms where Wayland cannot be reached.
QByteArray platformsToTry()
{
    QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty())
        chosen = "xcb;wayland";
    if (waylandReachable())
        return chosen;
    QList<QByteArray> platforms = chosen.split(';');
    platforms.removeIf([](const QByteArray& platform) { return platform.startsWith("wayland"); });
    return platforms.join(';');
}

} // namespace

std::unique_ptr<QApplication> openWindowSystem()
{
    const QByteArray platforms = platformsToTry();
    if (platforms.isEmpty())
        noDisplay();
    qputenv("QT_QPA_PLATFORM", platforms);
    const QtMessageHandler previous = qInstallMessageHandler(&startUpMessage);
    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(previous);
    QApplication::setApplicationName(QString::fromLatin1(programName));
    return application;
}

} // namespace app
