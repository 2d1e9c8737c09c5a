// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameDriver.h"

#include "core/Level.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using core::Landing;

// One object in `lane`, ticked `ticks` times from a game at the given score, level
// and dropped fruit; the catcher at its start (which catches lane 3 on the 31st
// tick) or far right, where nothing is caught. The outcome is the last tick's.
struct OutcomeCase {
    const char* name;
    int lane;
    int kind;
    int score;
    std::u16string_view levelText;
    int drops;
    bool catcherAway;
    int ticks;
    core::TickOutcome expected;
};

void PrintTo(const OutcomeCase& c, std::ostream* out)
{
    *out << c.name;
}

// The interval the level table gives the level shown.
int intervalOf(std::u16string_view levelText)
{
    for (const core::Level& level : core::kLevels)
        if (level.text == levelText)
            return level.tickInterval;
    return core::kStartTickInterval;
}

class TickOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(TickOutcome, SaysWhatTheTickDidAndWhere)
{
    const OutcomeCase& c = GetParam();
    GameDriver game;
    game.start({c.lane, c.kind, /* next pair */ 1, 1});
    game.state.score = c.score;
    game.state.levelText = c.levelText;
    game.state.tickInterval = intervalOf(c.levelText);
    game.state.drops = c.drops;
    if (c.catcherAway)
        game.stepCatcherTo(GameDriver::kAwayLeft);
    game.tick(c.ticks - 1);
    ASSERT_TRUE(game.state.fruit[c.lane].visible) << "the object is still in play before the last tick";

    const core::TickOutcome outcome = core::gameTick(game.state, game.random, GameDriver::kDesignBottom);
    EXPECT_EQ(outcome.lane, c.expected.lane);
    EXPECT_EQ(outcome.kind, c.expected.kind);
    EXPECT_EQ(outcome.landing, c.expected.landing);
    EXPECT_EQ(outcome.levelChanged, c.expected.levelChanged);
    EXPECT_EQ(outcome.levelRose, c.expected.levelRose);
    EXPECT_EQ(outcome.gameOver, c.expected.gameOver);
    EXPECT_EQ(outcome.gameOver, game.state.gameOver);
}

const OutcomeCase kCases[] = {
    {"StillFalling", 2, 4, 0, u"1", 0, false, 1, {2, 4, Landing::Falling}},
    {"FruitCaught", 3, 0, 0, u"1", 0, false, 31, {3, 0, Landing::Caught}},
    {"FruitCaughtReachingFive", 3, 2, 4, u"1", 0, false, 31, {3, 2, Landing::Caught, true, false, true}},
    {"AnimalCaught", 3, 4, 6, u"2", 0, false, 31, {3, 4, Landing::Caught}},
    {"AnimalCaughtBelowZeroEndsTheGame", 3, 5, 2, u"1", 0, false, 31, {3, 5, Landing::Caught, false, true}},
    {"FruitMissed", 0, 1, 0, u"1", 0, true, 38, {0, 1, Landing::Missed}},
    {"ThirdFruitMissedEndsTheGame", 4, 0, 7, u"2", 2, true, 38, {4, 0, Landing::Missed, false, true}},
    {"AnimalMissedCountsNothing", 5, 5, 0, u"1", 2, true, 38, {5, 5, Landing::Missed}},
    // The level table applied again at the level shown is no change; stepping back is.
    {"AnimalCaughtLandingOnTheLevelShown", 3, 3, 13, u"3", 0, false, 31, {3, 3, Landing::Caught}},
    {"AnimalCaughtSteppingBackALevel", 3, 3, 8, u"3", 0, false, 31, {3, 3, Landing::Caught, true}},
};

INSTANTIATE_TEST_SUITE_P(
    Cases, TickOutcome, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

TEST(TickOutcomeOfAWholeGame, ReportsEveryCatchAndMissOnceAndTheEndOnItsLastTick)
{
    GameDriver game;
    game.start({3, 0, /* fruit caught */ 0, 1, /* missed */ 0, 2, /* missed */ 1, 3, /* missed */ 2, 4});
    game.random.addPicks({2, 0, 2, 0, 2, 0}); // missed: the third fruit
    int caught = 0;
    int missed = 0;
    int ticks = 0;
    core::TickOutcome last;
    while (!game.state.gameOver && ticks < 1000) {
        if (game.state.lane != 3)
            game.stepCatcherTo(GameDriver::kAwayLeft);
        last = core::gameTick(game.state, game.random, GameDriver::kDesignBottom);
        ++ticks;
        caught += last.landing == Landing::Caught ? 1 : 0;
        missed += last.landing == Landing::Missed ? 1 : 0;
    }
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(missed, 5); // three fruit and two animals
    EXPECT_TRUE(last.gameOver);
    EXPECT_EQ(last.landing, Landing::Missed);
    EXPECT_TRUE(last.fruit());
}

} // namespace
