// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "GameIcon.h"

#include "platform/ClockSeededRandom.h"
#include "platform/Program.h"
#include "platform/ToolkitTranslation.h"
#include "screens/Forms.h"

#include <QApplication>

#include <optional>
#include <string>
#include <vector>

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
    // Qt's arguments: the program's name and the window system; Qt keeps pointers
    // into them for the application's life.
    std::string name_ = "kuwantera";
    std::string platformOption_ = "-platform";
    std::optional<std::string> plugin_;
    int argc_ = 0; // before args_, which sets it
    std::vector<char*> args_;

    QApplication application_;
    platform::ToolkitTranslation translation_;
    GameIcon icon_;
    platform::Program program_;
    platform::ClockSeededRandom random_;
    screens::Forms forms_;
};

} // namespace app
