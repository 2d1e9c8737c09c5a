// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameDriver.h"
#include "PlayStateText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Plays scripted falls and checks what each landing does to the score, its text, the count of
// missed fruit and the end of the game. The scripts are pairs of lane and kind, and each catch or
// miss uses up the next pair, even the one that ends the game. Where the catcher stands decides
// between catch and miss. The starting text is this full-width zero, which differs from the plain
// "0" that decimalText gives for 0.
constexpr char16_t kFullWidthZero[] = u"\uFF10";

} // namespace

TEST(ScoreText, StaysTheFullWidthZeroUntilTheFirstCatch)
{
    GameDriver game;
    game.start({3, 0, /* missed */ 3, 4, /* missed */ 3, 1, /* caught */ 3, 0});
    EXPECT_EQ(game.state.scoreText, kFullWidthZero);

    game.stepCatcherTo(GameDriver::kAwayLeft);
    game.fallUntilGone(); // an apple
    game.fallUntilGone(); // a rhinoceros
    // Two objects were missed, but kind 4 is an animal and does not count.
    EXPECT_EQ(game.state.drops, 1);
    EXPECT_EQ(game.state.scoreText, kFullWidthZero);

    game.stepCatcherTo(GameDriver::kStartLeft);
    ASSERT_TRUE(game.fallUntilGone().caught);
    EXPECT_EQ(game.state.scoreText, u"1");
}

TEST(ScoreText, IsThePlainDecimalTextOfTheScore)
{
    struct Case {
        int value;
        std::u16string text;
    };
    // INT_MIN is here because its magnitude does not fit in an int, so negating it to print the
    // digits would overflow.
    for (const Case& c : {Case{0, u"0"}, Case{7, u"7"}, Case{40, u"40"}, Case{1203, u"1203"}, Case{-1, u"-1"},
             Case{-3, u"-3"}, Case{-150, u"-150"}, Case{INT_MIN, u"-2147483648"}})
        EXPECT_EQ(core::decimalText(c.value), c.text) << c.value;
}

class KindOutcome : public testing::TestWithParam<int> {};

TEST_P(KindOutcome, ACatchAddsOneForFruitAndTakesThreeForAnimals)
{
    const int kind = GetParam();
    GameDriver game;
    game.start({3, kind});
    // Starting from 6 keeps an animal's catch at 3, above zero, so the game does not end. The text
    // is set along with the score to keep the two in step.
    game.state.score = 6;
    game.state.scoreText = u"6";
    ASSERT_TRUE(game.fallUntilGone().caught);
    const int expected = kind <= 2 ? 7 : 3;
    EXPECT_EQ(game.state.score, expected);
    EXPECT_EQ(game.state.scoreText, core::decimalText(expected));
    EXPECT_EQ(game.state.drops, 0);
}

TEST_P(KindOutcome, AMissCountsFruitOnlyAndLeavesTheScoreAlone)
{
    const int kind = GetParam();
    GameDriver game;
    game.start({3, kind});
    game.stepCatcherTo(GameDriver::kAwayLeft);
    // The top is 8650 after 37 ticks and 8900 after 38, the first value past the bottom at 8670.
    ASSERT_EQ(game.fallUntilGone().ticks, 38);
    EXPECT_EQ(game.state.drops, kind <= 2 ? 1 : 0);
    EXPECT_EQ(game.state.score, 0);
    EXPECT_EQ(game.state.scoreText, kFullWidthZero);
}

// The end of the range is left out, so this gives kinds 0 to 5, each run through both tests above.
INSTANTIATE_TEST_SUITE_P(EveryKind, KindOutcome, testing::Range(0, 6));

class NegativeScore : public testing::TestWithParam<int> {};

// Score 0 is the real start; 1 and 2 come from earlier apples.
TEST_P(NegativeScore, ACaughtAnimalBelowThreeShowsTheMinusSignAndEndsTheGame)
{
    const int before = GetParam();
    GameDriver game;
    game.start({3, 5, /* never shown */ 0, 0});
    // A score of 0 keeps the state just as the start left it, full-width zero included.
    if (before > 0) {
        game.state.score = before;
        game.state.scoreText = core::decimalText(before);
    }
    ASSERT_TRUE(game.fallUntilGone().caught);
    EXPECT_EQ(game.state.score, before - 3);
    // The expected text joins the sign to a positive number: from 2 the score falls to -1, and 3 -
    // 2 gives the 1 after the minus.
    EXPECT_EQ(game.state.scoreText, u"-" + core::decimalText(3 - before));
    EXPECT_FALSE(game.state.tickRunning);
    EXPECT_TRUE(game.state.gameOver);
    EXPECT_EQ(game.state.levelText, u"1");
    EXPECT_EQ(game.state.tickInterval, 100);
}

INSTANTIATE_TEST_SUITE_P(ScoresZeroToTwo, NegativeScore, testing::Range(0, 3));

TEST(GameOver, MissedAnimalsNeverCountAndTheThirdMissedFruitEndsTheGame)
{
    GameDriver game;
    game.start({0, 3});
    for (int n = 0; n < 10; ++n)
        game.random.addPicks({n % 6, 3 + n % 3}); // ten more animals
    game.random.addPicks({1, 0, 2, 1, 3, 2, /* never shown */ 4, 1});
    game.stepCatcherTo(GameDriver::kAwayLeft);

    // Eleven falls: the animal from the start and the ten added ones.
    for (int n = 0; n < 11; ++n)
        game.fallUntilGone();
    EXPECT_EQ(game.state.drops, 0);
    EXPECT_TRUE(game.state.tickRunning);

    game.fallUntilGone();
    game.fallUntilGone();
    EXPECT_EQ(game.state.drops, 2);
    EXPECT_TRUE(game.state.tickRunning);
    EXPECT_FALSE(game.state.gameOver);

    game.fallUntilGone();
    EXPECT_EQ(game.state.drops, 3);
    EXPECT_FALSE(game.state.tickRunning);
    EXPECT_TRUE(game.state.gameOver);
}

TEST(GameOver, TheEndingObjectIsPutBackAndTheNextPairIsPickedButNeverShown)
{
    GameDriver game;
    game.start({2, 0, 2, 1, 2, 2, /* next pair */ 4, 5});
    game.stepCatcherTo(GameDriver::kAwayLeft);
    game.fallUntilGone();
    game.fallUntilGone();
    // Two fruit are already missed and the third has its top at 8650, one tick short of its miss,
    // so the copy taken next differs from the final state by that tick alone.
    game.tick(37);
    core::PlayState expected = game.state;
    // The slot returns to its start and is hidden, but still holds the picture of kind 2.
    expected.fruit[2] = core::DropSlot{2880, -600, 735, 735, false, 2};
    expected.drops = 3;
    expected.lane = 4;
    expected.kind = 5;
    expected.tickRunning = false;
    expected.gameOver = true;

    game.tick();
    EXPECT_EQ(game.state, expected);
    EXPECT_EQ(game.random.draws, 8);
    EXPECT_FALSE(game.state.fruit[4].shownKind.has_value());
}

// In play a score on a threshold already shows its level; a state where it does not
// makes the skipped level update visible.
TEST(GameOver, TheGameOverTickSkipsTheLevelUpdate)
{
    GameDriver game;
    game.start({2, 0});
    game.stepCatcherTo(GameDriver::kAwayLeft);
    game.tick(37);
    // Set only now, one tick before the end, so that no earlier tick can act on it. A level update
    // at score 5 would show level 2 with an interval of 80.
    game.state.score = 5;
    game.state.scoreText = u"5";
    game.state.drops = 2;
    game.tick(); // the third missed fruit
    ASSERT_TRUE(game.state.gameOver);
    EXPECT_EQ(game.state.levelText, u"1");
    EXPECT_EQ(game.state.tickInterval, 100);
}
