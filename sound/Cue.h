// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

namespace sound {

// The short sounds of the game's outcomes.
enum class Cue { Start, FruitCaught, AnimalCaught, FruitMissed, LevelUp, GameOver };

inline constexpr int kCueCount = 6;

} // namespace sound
