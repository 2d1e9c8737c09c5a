// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The real game, started as the desktop starts it, whose games draw from a script
// instead of the clock, so that a test sees a catch, a new level and the end within
// half a minute without steering: five apples, then two gorillas, all in lane 3 over
// the catcher's start. The score goes 1 to 5 (level 2 at 5), then 2, then -1: over.
#include "tests/support/ScriptedRandom.h"

#include "app/Game.h"

int main()
{
    ScriptedRandom random;
    for (int apple = 0; apple < 5; ++apple)
        random.addPicks({3, 0});
    random.addPicks({3, 3, 3, 3});
    app::Game game({}, random);
    return game.run();
}
