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
    , byEar_(options.byEar)
{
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
    sound_ = std::make_unique<sound::Sound>(sound::Sound::Mode::ByEar);
    sound_->open();
    forms_.sound = sound_.get();
    speak();
}

// The speech client, like the sound, loads only once the title window is painted.
void Game::speak()
{
    speech_ = std::make_unique<speech::Speech>(speech::languageOf(QLocale::system()));
    speech_->open();
    forms_.speech = speech_.get();
}

} // namespace app
