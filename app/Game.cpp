// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Game.h"

#include "ScreenReader.h"

#include "platform/LabelStyle.h"
#include "platform/Window.h"
#include "screens/Form2.h"

#include <QIcon>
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

Game::Game(const Options& options)
    : application_(openWindowSystem())
    , translation_(QLocale::system())
    , firstPaint_([this] { afterFirstPaint(); })
    , forms_(random_)
    , gamepad_(&platform::Window::trigger)
    , byEar_(options.byEar)
{
    QApplication::setApplicationName(QString::fromLatin1(programName));
    // The desktop entry's id lets the desktop match the windows to the menu entry.
    QApplication::setDesktopFileName(QStringLiteral(KUWANTERA_APP_ID));
    platform::useStandInBehindDefaultFont();
    if (options.sound) {
        sound_ = std::make_unique<sound::Sound>(byEar_ ? sound::Sound::Mode::ByEar : sound::Sound::Mode::Cues);
        forms_.sound = sound_.get();
    }
}

int Game::run()
{
    forms_.start();
    return program_.run();
}

void Game::afterFirstPaint()
{
    QIcon icon;
    for (int size : {KUWANTERA_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    gamepad_.start();
    if (sound_ != nullptr)
        sound_->open();
    if (!byEar_)
        whenScreenReaderRuns(&firstPaint_, [this] { playByEar(); });
}

// A screen reader's user hears the game as with --by-ear; a game already under way
// keeps the sound it began with.
void Game::playByEar()
{
    if (forms_.form2.get() != nullptr)
        return;
    byEar_ = true;
    sound_ = std::make_unique<sound::Sound>(sound::Sound::Mode::ByEar);
    sound_->open();
    forms_.sound = sound_.get();
}

} // namespace app
