// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Game.h"

#include "ScreenReader.h"
#include "WindowSystem.h"

#include "platform/LabelStyle.h"
#include "platform/Window.h"
#include "screens/Form2.h"

#include <QIcon>
#include <QLocale>
#include <QString>

namespace app {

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
    byEar_ = true;
    startSound(sound::Sound::Mode::ByEar);
    speak();
}

// Made after the first paint, as its cue bank takes a few milliseconds to synthesise.
void Game::startSound(sound::Sound::Mode mode)
{
    forms_.sound = nullptr;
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
