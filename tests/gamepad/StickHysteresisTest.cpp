// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "gamepad/StickHysteresis.h"

#include <gtest/gtest.h>

#include <optional>

using core::Action;

TEST(StickHysteresis, HoldsPastHalfTheTravelAndLetsGoOnlyInsideAQuarter)
{
    struct Reading {
        int x;
        std::optional<Action> held;
    };
    const Reading readings[] = {
        {0, std::nullopt},
        {16383, std::nullopt},
        {16384, Action::Right},
        // Wobbling about the mark it took hold at: still the one hold.
        {15000, Action::Right},
        {17500, Action::Right},
        {8192, Action::Right},
        {8191, std::nullopt},
        {12000, std::nullopt},
        {-16383, std::nullopt},
        {-16384, Action::Left},
        {-9000, Action::Left},
        {-8192, Action::Left},
        {-8191, std::nullopt},
        {-32768, Action::Left},
        // Flicked straight across, between two readings.
        {32767, Action::Right},
        {-32768, Action::Left},
        {0, std::nullopt},
    };
    gamepad::StickHysteresis stick;
    for (const Reading& reading : readings) {
        EXPECT_EQ(stick.read(reading.x), reading.held) << "at " << reading.x;
        EXPECT_EQ(stick.held(), reading.held) << "at " << reading.x;
    }
}
