#pragma once

#include <array>
#include <string_view>

namespace core {

// One row of the level table: reaching exactly `score` sets the tick interval and
// the level text.
struct Level {
    int score;
    int tickInterval;  // ms
    std::u16string_view text;
};

inline constexpr Level kStartLevel{0, 100, u"1"};

// Compared in this order; the first equal score wins.
inline constexpr std::array<Level, 5> kLevels{{
    {5, 80, u"2"},
    {10, 60, u"3"},
    {20, 50, u"4"},
    {30, 40, u"5"},
    {40, 30, u"MAX"},
}};

} // namespace core
