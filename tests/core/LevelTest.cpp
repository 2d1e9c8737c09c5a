// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameDriver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct LevelShown {
    std::u16string text;
    int interval; // ms

    bool operator==(const LevelShown&) const = default;
};

void PrintTo(const LevelShown& level, std::ostream* out)
{
    *out << std::string(level.text.begin(), level.text.end()) << " at " << level.interval << " ms";
}

LevelShown levelOf(const core::PlayState& state)
{
    return {state.levelText, state.tickInterval};
}

// On the way up, one fruit at a time, every threshold is met when it is reached.
LevelShown levelOnTheWayUp(int score)
{
    if (score >= 40)
        return {u"MAX", 30};
    if (score >= 30)
        return {u"5", 40};
    if (score >= 20)
        return {u"4", 50};
    if (score >= 10)
        return {u"3", 60};
    if (score >= 5)
        return {u"2", 80};
    return {u"1", 100};
}

} // namespace

TEST(Level, RisesOnTheCatchesThatReach5_10_20_30_40AndStaysMaxAbove)
{
    GameDriver game;
    game.start({3, 0});
    for (int n = 0; n < 60; ++n)
        game.random.addPicks({3, n % 3}); // fruit after fruit in lane 3
    for (int score = 1; score <= 60; ++score) {
        const LevelShown before = levelOf(game.state);
        game.tick(30);
        ASSERT_EQ(levelOf(game.state), before) << "no catch yet, score " << score - 1;
        game.tick();
        ASSERT_EQ(game.state.score, score);
        EXPECT_EQ(levelOf(game.state), levelOnTheWayUp(score)) << "score " << score;
    }
}

struct AnimalCatch {
    const char* name;
    int scoreBefore;
    LevelShown levelBefore;
    LevelShown levelAfter;
};

void PrintTo(const AnimalCatch& row, std::ostream* out)
{
    *out << row.name;
}

class LevelAfterAnimal : public testing::TestWithParam<AnimalCatch> {};

// A caught animal takes 3: landing exactly on a threshold applies that row again,
// even a lower one; passing a threshold applies nothing.
TEST_P(LevelAfterAnimal, FollowsTheLevelTable)
{
    const AnimalCatch& row = GetParam();
    GameDriver game;
    game.start({3, 4});
    game.state.score = row.scoreBefore;
    game.state.scoreText = core::decimalText(row.scoreBefore);
    game.state.levelText = row.levelBefore.text;
    game.state.tickInterval = row.levelBefore.interval;
    ASSERT_TRUE(game.fallUntilGone().caught);
    EXPECT_EQ(game.state.score, row.scoreBefore - 3);
    EXPECT_EQ(levelOf(game.state), row.levelAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelAfterAnimal,
    testing::Values(AnimalCatch{"From8AtLevel3To5SetsLevel2Again", 8, {u"3", 60}, {u"2", 80}},
        AnimalCatch{"From13AtLevelMaxTo10SetsLevel3", 13, {u"MAX", 30}, {u"3", 60}},
        AnimalCatch{"From23AtLevelMaxTo20SetsLevel4", 23, {u"MAX", 30}, {u"4", 50}},
        AnimalCatch{"From33AtLevelMaxTo30SetsLevel5", 33, {u"MAX", 30}, {u"5", 40}},
        AnimalCatch{"From13AtLevel3To10KeepsLevel3", 13, {u"3", 60}, {u"3", 60}},
        AnimalCatch{"From43AtLevelMaxTo40KeepsMax", 43, {u"MAX", 30}, {u"MAX", 30}},
        AnimalCatch{"From11AtLevel3To8ChangesNothing", 11, {u"3", 60}, {u"3", 60}},
        AnimalCatch{"From41AtLevelMaxTo38ChangesNothing", 41, {u"MAX", 30}, {u"MAX", 30}},
        AnimalCatch{"From7AtLevel2To4ChangesNothing", 7, {u"2", 80}, {u"2", 80}}),
    [](const auto& info) { return std::string(info.param.name); });

// In play the score only changes on a catch and that tick applies its row, so a
// state whose level lags behind its score shows that every tick applies it.
TEST(Level, IsAppliedOnEveryTickWhoseScoreIsOnAThreshold)
{
    GameDriver game;
    game.start({3, 0});
    game.state.score = 10;
    game.state.scoreText = u"10";
    game.stepCatcherTo(GameDriver::kAwayLeft);
    game.tick();
    EXPECT_EQ(levelOf(game.state), (LevelShown{u"3", 60}));
}
