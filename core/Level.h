// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string_view>

namespace core {

// Every game starts at this level; only the table below changes it.
inline constexpr int kStartTickInterval = 100; // ms
inline constexpr std::u16string_view kStartLevelText = u"1";

// One row of the level table: reaching exactly `score` sets the tick interval and
// the level text.
struct Level {
    int score;
    int tickInterval; // ms
    std::u16string_view text;
};

// Compared in this order; the first equal score wins.
inline constexpr std::array<Level, 5> kLevels{{
    {5, 80, u"2"},
    {10, 60, u"3"},
    {20, 50, u"4"},
    {30, 40, u"5"},
    {40, 30, u"MAX"},
}};

} // namespace core
