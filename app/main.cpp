// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The game's entry point. It takes no command line.
#include "app/Game.h"

int main()
{
    app::Game game;
    return game.run();
}
