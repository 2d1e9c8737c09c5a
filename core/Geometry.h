// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "TwipRect.h"

#include <array>

// The playfield's fixed measures, all in twips.
namespace core::geometry {

inline constexpr int kLaneCount = 6;

inline constexpr float kSlotSize = 735;  // every drop slot is a square
inline constexpr float kStartTop = -600; // only the lowest 135 twips lie inside the client area
inline constexpr float kFallStep = 250;  // downwards, once per tick
inline constexpr float kKeyStep = 110;   // per arrow key-down

// `Image1(0)`: its right edge, 7455, is where the playfield ends; nothing bounds the
// catcher there.
inline constexpr TwipRect kPlayfieldBackground{0, 0, 7455, 8700};
inline constexpr TwipRect kCatcherStart{3480, 7800, 1155, 345};

// The play window's client area at its design size; its height is the playfield
// bottom until the player resizes the window.
inline constexpr float kClientWidth = 10290;
inline constexpr float kClientHeight = 8670;

// Where a slot stands when the window is created.
constexpr float designLeft(int lane)
{
    return 960.0f * static_cast<float>(lane + 1);
}
constexpr TwipRect designSlot(int lane)
{
    return {designLeft(lane), kStartTop, kSlotSize, kSlotSize};
}

// The left a slot is put back to after a catch or a miss, at the start top. Lane 0
// starts at 690, 270 twips left of its design left: its first object falls at 960,
// every later one at 690.
inline constexpr std::array<float, kLaneCount> kLaneStartLefts{690, 1920, 2880, 3840, 4800, 5760};

} // namespace core::geometry
