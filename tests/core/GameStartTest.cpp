// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameDriver.h"
#include "PlayStateText.h"

#include "core/Rules.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Runs core::gameStart with scripted picks and compares the resulting state with an expected copy.
// Comparing whole states is what shows that the start touches nothing beyond the fields a test
// names. The parameterised rows feed it awkward player names; the single tests cover the order of
// seeding and drawing, the tick switch, and a tick that ran before the start.
struct EnteredName {
    const char* name;
    std::u16string text;
};

// Prints the label instead of the text, which may be 20000 characters long or not valid UTF-16.
void PrintTo(const EnteredName& row, std::ostream* out)
{
    *out << row.name;
}

} // namespace

class GameStartName : public testing::TestWithParam<EnteredName> {};

TEST_P(GameStartName, StoresTheNameUnchangedAndSetsOnlyLaneAndKind)
{
    core::PlayState state;
    core::PlayState expected = state;
    expected.playerName = GetParam().text;
    expected.lane = 4;
    expected.kind = 2;

    ScriptedRandom random;
    random.addPicks({4, 2});
    core::gameStart(state, random, GetParam().text);
    EXPECT_EQ(state, expected);
    EXPECT_EQ(state.playerName, GetParam().text); // also where describe would blur it
}

// The two lone surrogates are the halves of the pair in the row before them, 0xD83C and 0xDF4E.
// The embedded NUL needs the explicit length 3, or the string would end after "a".
INSTANTIATE_TEST_SUITE_P(Names, GameStartName,
    testing::Values(EnteredName{"Empty", u""}, EnteredName{"Japanese", u"山田\u3000花子"},
        EnteredName{"Long", std::u16string(20000, u'あ')}, EnteredName{"SurrogatePair", u"\U0001F34E"},
        EnteredName{"LoneHighSurrogate", std::u16string(1, char16_t{0xD83C})},
        EnteredName{"LoneLowSurrogateAfterText", u"ab" + std::u16string(1, char16_t{0xDF4E})},
        EnteredName{"EmbeddedNul", std::u16string(u"a\0b", 3)}, EnteredName{"Spaces", u"  "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameStart, SeedsOnceBeforeDrawingThenPicksLaneThenKind)
{
    core::PlayState state;
    ScriptedRandom random;
    // Two different values, so drawing the kind before the lane would show as lane 5 and kind 1.
    random.addPicks({1, 5});
    core::gameStart(state, random, u"名前");
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(random.drawsWhenSeeded, 0);
    EXPECT_EQ(random.draws, 2);
    EXPECT_EQ(state.lane, 1);
    EXPECT_EQ(state.kind, 5);
}

TEST(GameStart, TurnsTheTickOn)
{
    core::PlayState state;
    // Switched off by hand, so the true checked below can only come from gameStart.
    state.tickRunning = false;
    ScriptedRandom random;
    core::gameStart(state, random, u"");
    EXPECT_TRUE(state.tickRunning);
}

// A tick that came while the name was asked for stays: the game start resets nothing.
TEST(GameStart, KeepsWhatAnEarlierTickChanged)
{
    GameDriver game;
    game.tick(); // lane 0, kind 0, slot 0 from its design place
    core::PlayState expected = game.state;
    // One tick has moved the top from -600 to -350. Spelling the slot out also checks the tick
    // itself, as the rest of the expectation is copied from the state.
    expected.fruit[0] = core::DropSlot{960, -350, 735, 735, true, 0};
    expected.playerName = u"プレイヤー";
    expected.lane = 2;
    expected.kind = 3;

    game.start({2, 3});
    EXPECT_EQ(game.state, expected);
}
