// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameDriver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct LaneWindow {
    std::string name;
    int lane;
    bool afterFirstObject; // lane 0 only: its second object, from the lane start 690
    std::vector<float> catchingLefts;
};

void PrintTo(const LaneWindow& row, std::ostream* out)
{
    *out << row.name;
}

// Catcher lefts reachable from the start by whole key steps that catch, per lane.
const LaneWindow kLaneWindows[] = {
    {"Lane0FirstObjectAt960", 0, false, {620, 730, 840, 950}},
    {"Lane0LaterObjectsAt690", 0, true, {290, 400, 510, 620}},
    {"Lane1", 1, false, {1610, 1720, 1830}},
    {"Lane2", 2, false, {2490, 2600, 2710, 2820}},
    {"Lane3", 3, false, {3480, 3590, 3700, 3810}},
    {"Lane4", 4, false, {4470, 4580, 4690}},
    {"Lane5", 5, false, {5350, 5460, 5570, 5680}},
};

} // namespace

class CatchWindow : public testing::TestWithParam<LaneWindow> {};

// Tries every catcher left from 40 steps left to 40 steps right of the start.
TEST_P(CatchWindow, CatchesOnlyFromTheListedCatcherLefts)
{
    const LaneWindow& row = GetParam();
    std::vector<float> catching;
    for (int steps = -40; steps <= 40; ++steps) {
        GameDriver game;
        game.start({row.lane, 0, row.lane, 0});
        if (row.afterFirstObject) {
            game.stepCatcherTo(GameDriver::kAwayLeft);
            ASSERT_FALSE(game.fallUntilGone().caught);
        }
        const float left = GameDriver::kStartLeft + static_cast<float>(steps) * 110.0f;
        game.stepCatcherTo(left);
        // What the catcher's sound tells before the fall is what the fall does.
        const bool under = core::catcherUnderCurrentObject(game.state);
        const GameDriver::Fall fall = game.fallUntilGone();
        EXPECT_EQ(under, fall.caught) << "catcher at " << left;
        if (fall.caught) {
            EXPECT_EQ(fall.ticks, 31) << "catcher at " << left;
            catching.push_back(left);
        }
    }
    EXPECT_EQ(catching, row.catchingLefts);
}

INSTANTIATE_TEST_SUITE_P(
    PerLane, CatchWindow, testing::ValuesIn(kLaneWindows), [](const auto& info) { return info.param.name; });

TEST(CatchWindowEdges, ACatcherLeftEqualToTheSlotLeftDoesNotCatch)
{
    GameDriver game;
    game.start({4, 0});
    game.press(core::kKeyRight, 12);
    ASSERT_EQ(game.state.car.left, 4800.0f);
    EXPECT_FALSE(game.fallUntilGone().caught);
}

TEST(CatchWindowEdges, ACatcherRightEdgeEqualToTheSlotRightEdgeDoesNotCatch)
{
    GameDriver game;
    game.start({1, 0});
    game.press(core::kKeyLeft, 18);
    ASSERT_EQ(game.state.car.left + game.state.car.width, 1920.0f + 735.0f);
    EXPECT_FALSE(game.fallUntilGone().caught);
}

// On the fall's grid a slot bottom never meets the catcher top exactly; a slot placed
// off the grid shows that touching is not yet a catch.
TEST(CatchWindowEdges, ASlotBottomOnTheCatcherTopIsNotCaughtAndOneTwipLowerIs)
{
    struct Case {
        float topBeforeTick;
        bool caught;
    };
    for (const Case& c : {Case{6815, false}, Case{6816, true}}) {
        GameDriver game;
        game.start({3, 0});
        game.state.fruit[3].top = c.topBeforeTick; // falls to 7065 or 7066: bottom 7800 or 7801
        game.tick();
        EXPECT_EQ(game.state.score == 1, c.caught) << "top before the tick " << c.topBeforeTick;
    }
}
