// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "ClockSeededRandom.h"
#include "FirstPaint.h"
#include "Options.h"
#include "ToolkitTranslation.h"

#include "gamepad/Gamepad.h"
#include "platform/Program.h"
#include "screens/Forms.h"
#include "sound/Sound.h"
#include "speech/Speech.h"

#include <QApplication>

#include <memory>

namespace app {

// The game as the desktop starts it: the toolkit on the window system the session
// offers, the names and icon the desktop knows it by, Qt's own texts in the desktop's
// language, then the title window; once that is painted, the gamepads, and the sound
// the player asked for or, once a screen reader runs, play by ear: its sound and
// its numbers said aloud. Nothing on the
// command line reaches Qt.
class Game {
public:
    explicit Game(const Options& options = {});
    // Games drawn from `random` instead of the clock-seeded generator.
    Game(const Options& options, core::RandomSource& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens the title window and runs until the program is ended or its last window
    // has been closed. Returns the exit status.
    int run();

private:
    void afterFirstPaint();
    void playByEar();
    void startSound(sound::Sound::Mode mode);
    void speak();

    std::unique_ptr<QApplication> application_;
    ToolkitTranslation translation_;
    FirstPaint firstPaint_;
    std::unique_ptr<sound::Sound> sound_;    // before the windows, which they outlive
    std::unique_ptr<speech::Speech> speech_; // by ear only
    platform::Program program_;
    ClockSeededRandom clockSeeded_;
    screens::Forms forms_;
    gamepad::Gamepad gamepad_;
    bool soundAsked_;
    bool soundMissing_ = false; // asked for, but SDL is not installed
    bool byEar_;
};

} // namespace app
