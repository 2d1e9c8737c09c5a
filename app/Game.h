// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "GameIcon.h"

#include "ToolkitTranslation.h"
#include "platform/ClockSeededRandom.h"
#include "platform/Program.h"
#include "screens/Forms.h"

#include <QApplication>

#include <memory>

namespace app {

// The game as the desktop starts it: the toolkit on the window system the session
// offers, the names and icon the desktop knows it by, Qt's own texts in the desktop's
// language, then the title window. Nothing on the command line reaches Qt, so no
// option changes what the game does.
class Game {
public:
    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens the title window and runs until the program is ended or its last window
    // has been closed. Returns the exit status.
    int run();

private:
    std::unique_ptr<QApplication> application_;
    ToolkitTranslation translation_;
    GameIcon icon_;
    platform::Program program_;
    platform::ClockSeededRandom random_;
    screens::Forms forms_;
};

} // namespace app
