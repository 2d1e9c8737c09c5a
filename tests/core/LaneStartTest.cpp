// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameDriver.h"
#include "PlayStateText.h"

#include "core/Rules.h"

#include <gtest/gtest.h>

// Checks which slot the rules move and where an object begins its fall. The first test calls
// core::laneStart directly on disturbed slots; the others play through GameDriver, with picks
// given as lane and kind pairs. They rely on a missed object taking 38 ticks and a caught one
// being taken on tick 31.
class LaneStart : public testing::TestWithParam<int> {};

// Every slot is moved off its place first, hidden and showing a kind.
TEST_P(LaneStart, PutsOnlyThatSlotBackKeepingVisibilityAndShownKind)
{
    const int lane = GetParam();
    // Lane 0 goes back to 690, although its slot first stands at 960.
    constexpr float kStartLefts[] = {690, 1920, 2880, 3840, 4800, 5760};
    core::PlayState state;
    for (core::DropSlot& slot : state.fruit)
        slot = core::DropSlot{123, 4567, 735, 735, false, 4};
    core::PlayState expected = state;
    expected.fruit[lane].left = kStartLefts[lane];
    expected.fruit[lane].top = -600;

    core::laneStart(state, lane);
    EXPECT_EQ(state, expected);
}

// The end of Range is exclusive, so this runs lanes 0 to 5.
INSTANTIATE_TEST_SUITE_P(EveryLane, LaneStart, testing::Range(0, 6));

class TickSlots : public testing::TestWithParam<int> {};

// A whole fall to a miss, and a second object in the same lane up to its catch.
TEST_P(TickSlots, OnlyTheCurrentLanesSlotChangesInATick)
{
    const int lane = GetParam();
    GameDriver game;
    game.start({lane, 1, lane, 2});
    game.stepCatcherTo(GameDriver::kAwayLeft);
    // The miss takes ticks 1 to 38 and the catch comes on the 31st tick after it, tick 69.
    for (int n = 1; n <= 38 + 31; ++n) {
        // Must wait until tick 38 has put the slot back, since stepCatcherUnder reads the slot's
        // current left. In lane 0 that is 690, which brings the catcher to 620.
        if (n == 39)
            game.stepCatcherUnder(lane);
        // A copy, not a reference; otherwise each slot would be compared with itself.
        const auto before = game.state.fruit;
        game.tick();
        for (int other = 0; other < core::geometry::kLaneCount; ++other) {
            if (other != lane) {
                ASSERT_EQ(game.state.fruit[other], before[other]) << "slot " << other << " on tick " << n;
            }
        }
        ASSERT_NE(game.state.fruit[lane], before[lane]) << "tick " << n;
    }
    EXPECT_EQ(game.state.drops, 1);
    EXPECT_EQ(game.state.score, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLane, TickSlots, testing::Range(0, 6));

TEST(LaneStartOfLane0, TheFirstObjectFallsAt960AndEveryLaterOneAt690)
{
    GameDriver game;
    // Lanes 0, 2, 0, 0 with kinds 3, 4, 0, 5. The last two objects show that 690 holds both after
    // another lane and twice running.
    game.start({0, 3, 2, 4, 0, 0, 0, 5});
    game.stepCatcherTo(GameDriver::kAwayLeft);
    const float expectedLefts[] = {960, 2880, 690, 690};
    const int lanes[] = {0, 2, 0, 0};
    for (int object = 0; object < 4; ++object) {
        game.tick();
        EXPECT_EQ(game.state.fruit[lanes[object]].left, expectedLefts[object]) << "object " << object;
        // With the tick above this makes 38, so the object is missed and the next one is in play.
        game.tick(37);
    }
}

TEST(UnplayedSlots, AreVisibleButShowNothing)
{
    GameDriver game;
    game.start({2, 0});
    game.tick();
    for (int lane : {0, 1, 3, 4, 5}) {
        EXPECT_TRUE(game.state.fruit[lane].visible) << lane;
        EXPECT_FALSE(game.state.fruit[lane].shownKind.has_value()) << lane;
        EXPECT_EQ(game.state.fruit[lane].left, core::geometry::designLeft(lane)) << lane;
    }
}
