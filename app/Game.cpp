// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Game.h"

#include "ScreenReader.h"

#include "platform/LabelStyle.h"
#include "platform/Window.h"
#include "screens/Form2.h"

#include <QByteArray>
#include <QIcon>
#include <QList>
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

// Opens the toolkit on the window system the session offers: X first, Xwayland
// included, then Wayland, unless QT_QPA_PLATFORM names the player's own choice.
// Where no display opens, whatever the environment names, says so in one line on
// standard error and exits with status 1, with nothing printed before it.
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

} // namespace

Game::Game(const Options& options)
    : Game(options, clockSeeded_)
{
}

Game::Game(const Options& options, core::RandomSource& random)
    : application_(openWindowSystem())
    , translation_(QLocale::system())
    , firstPaint_([this] { afterFirstPaint(); })
    , forms_(random)
    , gamepad_(&platform::Window::trigger)
    , soundAsked_(options.sound)
    , byEar_(options.byEar)
{
    // The desktop entry's id lets the desktop match the windows to the menu entry.
    QApplication::setDesktopFileName(QStringLiteral(KUWANTERA_APP_ID));
    platform::useStandInBehindDefaultFont();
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
    if (soundAsked_)
        startSound(byEar_ ? sound::Sound::Mode::ByEar : sound::Sound::Mode::Cues);
    if (byEar_)
        speak();
    else
        whenScreenReaderRuns(&firstPaint_, [this] { playByEar(); });
}

// A screen reader's user hears the game as with --by-ear; a game already under way
// keeps the sound it began with.
void Game::playByEar()
{
    if (forms_.form2.get() != nullptr)
        return;
    startSound(sound::Sound::Mode::ByEar);
    speak();
}

// Made after the first paint, as its cue bank takes a few milliseconds to synthesise.
void Game::startSound(sound::Sound::Mode mode)
{
    sound_ = std::make_unique<sound::Sound>(mode);
    soundMissing_ = !sound_->open() && sound_->libraryMissing();
    forms_.sound = sound_.get();
}

// The speech client, like the sound, loads only once the title window is painted.
void Game::speak()
{
    speech_ = std::make_unique<speech::Speech>(speech::languageOf(QLocale::system()));
    speech_->open();
    if (soundMissing_)
        speech_->soundMissing();
    forms_.speech = speech_.get();
}

} // namespace app
