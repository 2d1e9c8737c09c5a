// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameDriver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct BottomCase {
    const char* name;
    float bottom; // client-area height handed to the tick, twips
    float catcherLeft;
    int endTick; // the tick on which the lane 3 object is caught or missed
    bool caught;
};

void PrintTo(const BottomCase& row, std::ostream* out)
{
    *out << row.name;
}

} // namespace

class PlayfieldBottom : public testing::TestWithParam<BottomCase> {};

TEST_P(PlayfieldBottom, DecidesTheMissTick)
{
    const BottomCase& row = GetParam();
    GameDriver game;
    game.start({3, 0});
    game.stepCatcherTo(row.catcherLeft);
    const GameDriver::Fall fall = game.fallUntilGone(row.bottom);
    EXPECT_EQ(fall.ticks, row.endTick);
    EXPECT_EQ(fall.caught, row.caught);
    EXPECT_EQ(game.state.drops, row.caught ? 0 : 1);
}

// Tops after n ticks are -600 + 250 n: 6900 on tick 30, 7150 on 31, 8650 on 37.
INSTANTIATE_TEST_SUITE_P(Table, PlayfieldBottom,
    testing::Values(BottomCase{"DesignHeight", 8670, GameDriver::kAwayLeft, 38, false},
        BottomCase{"TopOnTheBottomIsNotPastIt", 8650, GameDriver::kAwayLeft, 38, false},
        BottomCase{"OneTwipHigher", 8649, GameDriver::kAwayLeft, 37, false},
        BottomCase{"JustUnder6900MissesBeforeAnyCatch", 6899, GameDriver::kStartLeft, 30, false},
        BottomCase{"At6900StillCatches", 6900, GameDriver::kStartLeft, 31, true},
        BottomCase{"ZeroHeight", 0, GameDriver::kStartLeft, 3, false},
        BottomCase{"Taller", 12000, GameDriver::kAwayLeft, 51, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayfieldBottomShort, NothingIsCaughtAndTheThirdFruitEndsTheGame)
{
    GameDriver game;
    game.start({3, 0, 3, 1, 3, 2, 3, 0});
    for (int fruit = 1; fruit <= 3; ++fruit)
        EXPECT_FALSE(game.fallUntilGone(6000).caught) << "fruit " << fruit;
    EXPECT_TRUE(game.state.gameOver);
    EXPECT_EQ(game.state.score, 0);
    EXPECT_EQ(game.state.scoreText, u"\uFF10");
}

TEST(PlayfieldBottomTall, KeepsTheObjectCatchableUntilItsTopPassesTheBottom)
{
    GameDriver game;
    game.start({3, 0});
    game.stepCatcherTo(GameDriver::kAwayLeft);
    game.tick(49, 12000); // top 11650, far below the catcher
    ASSERT_TRUE(game.state.fruit[3].visible);
    game.stepCatcherTo(GameDriver::kStartLeft);
    game.tick(1, 12000); // top 11900
    EXPECT_EQ(game.state.score, 1);
}

// The bottom is read on every tick: a window made shorter mid-fall misses at once.
TEST(PlayfieldBottomResized, IsTakenAtTheTimeOfEachTick)
{
    GameDriver game;
    game.start({3, 0});
    game.stepCatcherTo(GameDriver::kAwayLeft);
    game.tick(20); // top 4400
    game.tick(1, 4000);
    EXPECT_FALSE(game.state.fruit[3].visible);
    EXPECT_EQ(game.state.drops, 1);
}
