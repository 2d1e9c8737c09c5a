// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameDriver.h"
#include "PlayStateText.h"

#include "core/Rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// None, shift, control, alt, all three, and values no keyboard sends.
constexpr std::int16_t kShiftStates[] = {0, 1, 2, 4, 7, -1, std::numeric_limits<std::int16_t>::max()};

} // namespace

TEST(CatcherMovement, ArrowsMoveOnlyTheLeftOneKeyStepWhateverTheShiftState)
{
    struct Case {
        std::int16_t key;
        float left;
    };
    // From the start at 3480, one step of 110 gives 3370 to the left and 3590 to the right.
    for (const Case& c : {Case{37, 3370}, Case{39, 3590}}) {
        for (std::int16_t shift : kShiftStates) {
            // A fresh state for each shift value keeps steps from adding up, and comparing whole
            // states shows that nothing but the left changed.
            core::PlayState state;
            core::PlayState expected = state;
            expected.car.left = c.left;
            core::catcherMovement(state, c.key, shift);
            EXPECT_EQ(state, expected) << "key " << c.key << " shift " << shift;
        }
    }
}

TEST(CatcherMovement, EveryOtherKeyCodeIsIgnored)
{
    const core::PlayState untouched;
    core::PlayState state;
    // The counter is an int because an int16_t could never exceed its own maximum and the loop
    // would not end.
    for (int key = std::numeric_limits<std::int16_t>::min(); key <= std::numeric_limits<std::int16_t>::max(); ++key) {
        if (key == core::kKeyLeft || key == core::kKeyRight)
            continue;
        core::catcherMovement(state, static_cast<std::int16_t>(key), 0);
        // Checks only the left, to name the offending key. The state is carried through the whole
        // loop, so the full comparison after it covers the other fields.
        ASSERT_EQ(state.car.left, untouched.car.left) << "key " << key;
    }
    EXPECT_EQ(state, untouched);
}

TEST(CatcherMovement, NothingBoundsTheTravel)
{
    GameDriver game;
    // 3480 - 32 * 110 = -40, already past the left edge.
    game.press(core::kKeyLeft, 32);
    EXPECT_EQ(game.state.car.left, -40.0f);
    game.press(core::kKeyRight, 32 + 37);
    EXPECT_EQ(game.state.car.left, 7550.0f); // past the playfield's right edge, 7455
    game.press(core::kKeyRight, 100);
    EXPECT_EQ(game.state.car.left, 18550.0f);
    game.press(core::kKeyLeft);
    game.press(core::kKeyRight);
    EXPECT_EQ(game.state.car.left, 18550.0f);
}

TEST(CatcherMovement, WorksTheSameAfterTheGameIsOver)
{
    GameDriver game;
    game.start({3, 5});
    ASSERT_TRUE(game.fallUntilGone().caught);
    ASSERT_TRUE(game.state.gameOver);

    core::PlayState expected = game.state;
    // Two steps left and one right, so 3370. Keys 38 and 40 are pressed in between and must add
    // nothing.
    expected.car.left = 3480 - 2 * 110 + 110;
    game.press(core::kKeyLeft, 2);
    game.press(38);
    game.press(core::kKeyRight);
    game.press(40);
    EXPECT_EQ(game.state, expected);
}
