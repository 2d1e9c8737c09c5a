// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameDriver.h"

#include "core/Rules.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>

// Checks how draws turn into picks, first on the pick function alone and then through games. Fixed
// draws are fed in, and several tests also compare the number used, so an extra draw fails like a
// wrong value. The game tests rely on the catcher's start position catching a lane 3 object and on
// the far position missing it.
TEST(RandomPick, IsTheIntegerPartOfSixTimesOneDraw)
{
    struct Case {
        double r;
        int pick;
    };
    // Rows sit just either side of a sixth: 0.1666 times 6 is 0.9996 and gives 0, while 0.1667
    // times 6 is 1.0002 and gives 1. Six times the largest double below 1 still rounds to a double
    // below 6.
    const Case cases[] = {
        {0.0, 0}, {0.1666, 0}, {0.1667, 1}, {0.25, 1}, {0.3333, 1}, {0.3334, 2}, {0.4999, 2}, {0.5, 3}, {0.6666, 3},
        {0.6667, 4}, {0.8333, 4}, {0.8334, 5}, {std::nextafter(1.0, 0.0), 5}, // 6 never occurs
    };
    for (const Case& c : cases) {
        ScriptedRandom random({c.r});
        EXPECT_EQ(core::randomPick(random), c.pick) << "r = " << c.r;
        EXPECT_EQ(random.draws, 1);
    }
}

// A billionth either side of each step: r must not be rounded to single precision
// first, which would carry 1/6 - 1e-9 up to 1/6.
TEST(RandomPick, KeepsTheDrawsFullPrecisionAtEveryStep)
{
    for (int step = 1; step <= 5; ++step) {
        const double edge = step / 6.0;
        ScriptedRandom random({edge - 1e-9, edge + 1e-9});
        EXPECT_EQ(core::randomPick(random), step - 1) << "just below " << step << "/6";
        EXPECT_EQ(core::randomPick(random), step) << "just above " << step << "/6";
    }
}

TEST(RandomPick, TheLargestDrawAtGameStartGivesLaneFiveAndKindFive)
{
    const double largest = std::nextafter(1.0, 0.0);
    GameDriver game;
    game.random = ScriptedRandom({largest, largest});
    game.start({});
    EXPECT_EQ(game.state.lane, 5);
    EXPECT_EQ(game.state.kind, 5);
    game.tick();
    EXPECT_EQ(game.state.fruit[5].shownKind, 5);
}

TEST(RandomPick, TicksWithoutACatchOrMissDrawNothing)
{
    GameDriver game;
    game.start({3, 0});
    game.stepCatcherTo(GameDriver::kAwayLeft);
    game.tick(37);
    // The start took two draws and the 37 ticks none. Tick 38 moves the top from 8650 to 8900,
    // past the bottom, and that miss draws the next pair.
    EXPECT_EQ(game.random.draws, 2);
    game.tick();
    EXPECT_EQ(game.random.draws, 4);
}

class NextPair : public testing::TestWithParam<bool> {};

// The pair after a catch or a miss: lane from the first draw, kind from the second.
TEST_P(NextPair, ComesLaneFirstThenKindFromTwoDraws)
{
    const bool caught = GetParam();
    GameDriver game;
    // The second pair has a different lane and kind, so drawing them in the wrong order would
    // fail.
    game.start({3, 0, 1, 5});
    if (!caught)
        game.stepCatcherTo(GameDriver::kAwayLeft);
    ASSERT_EQ(game.fallUntilGone().caught, caught);
    EXPECT_EQ(game.state.lane, 1);
    EXPECT_EQ(game.state.kind, 5);
    EXPECT_EQ(game.random.draws, 4);
}

INSTANTIATE_TEST_SUITE_P(
    AfterCatchAndMiss, NextPair, testing::Bool(), [](const auto& info) { return info.param ? "Caught" : "Missed"; });

TEST(RandomPick, ARepeatedPairStartsAgainFromTheLaneStart)
{
    GameDriver game;
    game.start({3, 2, 3, 2});
    ASSERT_TRUE(game.fallUntilGone().caught);
    EXPECT_EQ(game.state.lane, 3);
    EXPECT_EQ(game.state.kind, 2);
    game.tick();
    // The catch put the slot back to -600, so one tick of 250 gives -350; a top carried on from
    // the catch at 7150 would read 7400.
    EXPECT_EQ(game.state.fruit[3].top, -350.0f);
    EXPECT_TRUE(game.state.fruit[3].visible);
}
