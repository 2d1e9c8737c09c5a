// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameDriver.h"

#include <gtest/gtest.h>

// One object with the design geometry: catcher top 7800, playfield bottom 8670.

TEST(Fall, TheObjectDrops250TwipsATickAndIsMissedOnTheThirtyEighthTick)
{
    GameDriver game;
    game.start({2, 1});
    game.stepCatcherTo(GameDriver::kAwayLeft);
    for (int n = 1; n <= 37; ++n) {
        game.tick();
        const core::DropSlot& slot = game.state.fruit[2];
        ASSERT_EQ(slot.top, -600.0f + 250.0f * static_cast<float>(n)) << "tick " << n;
        ASSERT_EQ(slot.left, 2880.0f) << "tick " << n;
        ASSERT_TRUE(slot.visible) << "tick " << n;
        ASSERT_EQ(slot.shownKind, 1) << "tick " << n;
        ASSERT_EQ(game.state.drops, 0) << "tick " << n;
    }
    game.tick(); // top 8900 is past the bottom
    EXPECT_FALSE(game.state.fruit[2].visible);
    EXPECT_EQ(game.state.fruit[2].top, -600.0f);
    EXPECT_EQ(game.state.drops, 1);
}

TEST(Fall, NoCatcherPositionCatchesBeforeTheThirtyFirstTick)
{
    // Every catching position for lane 3; on tick 30 (top 6900) the slot's bottom,
    // 7635, is still above the catcher's top.
    for (float left : {3480.0f, 3590.0f, 3700.0f, 3810.0f}) {
        GameDriver game;
        game.start({3, 0});
        game.stepCatcherTo(left);
        const GameDriver::Fall fall = game.fallUntilGone();
        EXPECT_EQ(fall.ticks, 31) << "catcher at " << left;
        EXPECT_TRUE(fall.caught) << "catcher at " << left;
    }
}

class FallCatchTick : public testing::TestWithParam<int> {};

// The catcher waits away and is moved under the object just before the given tick.
// From tick 37 on the object lies entirely below the catcher's bottom edge (8145),
// and on tick 38 it is also past the playfield bottom: the catch test comes first.
TEST_P(FallCatchTick, ACatcherMovedUnderTheObjectCatchesItOnThatTick)
{
    const int catchTick = GetParam();
    GameDriver game;
    game.start({3, 0});
    game.stepCatcherTo(GameDriver::kAwayLeft);
    game.tick(catchTick - 1);
    ASSERT_TRUE(game.state.fruit[3].visible);
    game.stepCatcherTo(GameDriver::kStartLeft);
    game.tick();
    EXPECT_EQ(game.state.score, 1);
    EXPECT_EQ(game.state.drops, 0);
    EXPECT_FALSE(game.state.fruit[3].visible);
    EXPECT_EQ(game.state.fruit[3].top, -600.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryCatchableTick, FallCatchTick, testing::Range(31, 39));
