// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameDriver.h"
#include "PlayStateText.h"

#include <gtest/gtest.h>

// The typical tick: score 4, a pear (kind 2) in lane 3, the catcher at its start.
TEST(WorkedTick, APearCaughtAtTop7150ScoresFiveAndSetsLevelTwo)
{
    GameDriver game;
    game.start({3, 2, /* next pair */ 1, 4});
    game.state.score = 4;
    game.state.scoreText = u"4";
    game.tick(30);
    ASSERT_EQ(game.state.fruit[3].top, 6900.0f);
    ASSERT_EQ(game.state.car.left, 3480.0f);

    core::PlayState expected = game.state;
    expected.fruit[3] = core::DropSlot{3840, -600, 735, 735, false, 2};
    expected.score = 5;
    expected.scoreText = u"5";
    expected.lane = 1;
    expected.kind = 4;
    expected.tickInterval = 80;
    expected.levelText = u"2";

    game.tick();
    EXPECT_EQ(game.state, expected);
    EXPECT_EQ(game.random.draws, 4);

    // The next tick shows the new object, a rhinoceros, at the top of lane 1.
    game.tick();
    expected.fruit[1] = core::DropSlot{1920, -350, 735, 735, true, 4};
    EXPECT_EQ(game.state, expected);
}
