// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>

namespace sound {

// The short sounds of the game's outcomes.
enum class Cue { Start, FruitCaught, AnimalCaught, FruitMissed, LevelUp, GameOver };

// Every cue in the enum's order, so that a cue's number indexes the bank.
inline constexpr std::array kCues{
    Cue::Start, Cue::FruitCaught, Cue::AnimalCaught, Cue::FruitMissed, Cue::LevelUp, Cue::GameOver};
inline constexpr int kCueCount = static_cast<int>(kCues.size());

consteval bool cuesInEnumOrder()
{
    for (std::size_t n = 0; n < kCues.size(); ++n)
        if (static_cast<std::size_t>(kCues[n]) != n)
            return false;
    return true;
}
static_assert(cuesInEnumOrder(), "kCues lists every cue once, in the enum's order");

} // namespace sound
