// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Where a sound stands between the speakers: 0 full left, 1 full right.
namespace sound {

struct StereoGain {
    float left;
    float right;
};

inline constexpr float kCentre = 0.5f;

// Lane 0 full left, lane 5 full right, the others evenly between.
constexpr float lanePan(int lane)
{
    return static_cast<float>(lane) / static_cast<float>(core::geometry::kLaneCount - 1);
}

// The catcher's centre over the playfield's width; it may stand beyond either edge,
// where it is heard at that edge.
constexpr float catcherPan(float left, float width)
{
    const float centre = left + width / 2;
    return std::clamp(centre / core::geometry::kPlayfieldBackground.width, 0.0f, 1.0f);
}

// Constant power: a sound keeps its loudness wherever it stands, and the ratio of
// the two gains alone tells where (right / left = tan(pan * 90 degrees)).
inline StereoGain panGains(float pan)
{
    const double angle = std::clamp(pan, 0.0f, 1.0f) * std::numbers::pi / 2;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

} // namespace sound
