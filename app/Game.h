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

#include <QApplication>

#include <memory>

namespace app {

// The game as the desktop starts it: the toolkit on the window system the session
// offers, the names and icon the desktop knows it by, Qt's own texts in the desktop's
// language, then the title window; once that is painted, the gamepads, and the sound
// the player asked for or, while a screen reader runs, play by ear. Nothing on the
// command line reaches Qt.
class Game {
public:
    explicit Game(const Options& options = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens the title window and runs until the program is ended or its last window
    // has been closed. Returns the exit status.
    int run();

private:
    void afterFirstPaint();
    void playByEar();

    std::unique_ptr<QApplication> application_;
    ToolkitTranslation translation_;
    FirstPaint firstPaint_;
    std::unique_ptr<sound::Sound> sound_; // before the windows, which it outlives
    platform::Program program_;
    ClockSeededRandom random_;
    screens::Forms forms_;
    gamepad::Gamepad gamepad_;
    bool byEar_;
};

} // namespace app
