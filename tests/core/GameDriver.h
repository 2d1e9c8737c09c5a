// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Rules.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

// One game driven from a test the way the play window drives it: scripted picks,
// ticks at a given playfield bottom, arrow keys between the ticks.
class GameDriver {
public:
    static constexpr float kDesignBottom = core::geometry::kClientHeight; // 8670 twips
    static constexpr float kStartLeft = core::geometry::kCatcherStart.left;
    // 40 key steps right of the start: right of every lane's catch window.
    static constexpr float kAwayLeft = kStartLeft + 40 * core::geometry::kKeyStep;

    // What became of the object in play.
    struct Fall {
        int ticks = 0; // ticks until its slot was hidden; 0 when it never was
        bool caught = false;
    };

    // The game start. `picks` are lane, kind, then one pair for every catch or miss.
    void start(std::initializer_list<int> picks)
    {
        random.addPicks(picks);
        core::gameStart(state, random, u"プレイヤー");
    }

    void tick(int times = 1, float bottom = kDesignBottom)
    {
        for (int n = 0; n < times; ++n)
            core::gameTick(state, random, bottom);
    }

    void press(std::int16_t keyCode, int times = 1)
    {
        for (int n = 0; n < times; ++n)
            core::catcherMovement(state, keyCode, 0);
    }

    // Moves the catcher by whole key steps, as a player can.
    void stepCatcherTo(float left)
    {
        const float distance = left - state.car.left;
        const int steps = static_cast<int>(std::lround(distance / core::geometry::kKeyStep));
        ASSERT_EQ(static_cast<float>(steps) * core::geometry::kKeyStep, distance)
            << "left " << left << " is not a whole number of key steps away";
        press(steps < 0 ? core::kKeyLeft : core::kKeyRight, std::abs(steps));
    }

    // Moves the catcher by whole key steps to the rightmost left that catches an
    // object in `lane`'s slot.
    void stepCatcherUnder(int lane)
    {
        const float slotLeft = state.fruit[lane].left;
        float left = state.car.left;
        while (left >= slotLeft)
            left -= core::geometry::kKeyStep;
        while (left + core::geometry::kKeyStep < slotLeft)
            left += core::geometry::kKeyStep;
        stepCatcherTo(left);
    }

    // Ticks until the current object's slot is hidden, at most `limit` ticks.
    Fall fallUntilGone(float bottom = kDesignBottom, int limit = 200)
    {
        const int lane = state.lane;
        const int score = state.score;
        for (int n = 1; n <= limit; ++n) {
            tick(1, bottom);
            if (!state.fruit[lane].visible)
                return {n, state.score != score};
        }
        return {};
    }

    core::PlayState state;
    ScriptedRandom random;
};
