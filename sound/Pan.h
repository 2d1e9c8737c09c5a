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

// One scale for everything heard in the playfield, falling objects and the catcher
// alike: a box is heard where its centre stands. A catcher centred under a slot has
// the slot's centre, so it sounds exactly where the object sounds in the middle of
// the places that catch it, and within half a catch window of it exactly where it
// catches. The scale runs a catch window past lane 0's lane start and lane 5's, so
// a catcher beyond every place that catches an outer lane still sounds beyond the
// object; further out it is heard at the edge.
constexpr float playfieldPan(const core::TwipRect& box)
{
    namespace geometry = core::geometry;
    constexpr float catchWindow = geometry::kCatcherStart.width - geometry::kSlotSize;
    constexpr float leftmost = geometry::kLaneStartLefts.front() + geometry::kSlotSize / 2 - catchWindow;
    constexpr float rightmost = geometry::kLaneStartLefts.back() + geometry::kSlotSize / 2 + catchWindow;
    const float centre = box.left + box.width / 2;
    return std::clamp((centre - leftmost) / (rightmost - leftmost), 0.0f, 1.0f);
}

// Constant power: a sound keeps its loudness wherever it stands, and the ratio of
// the two gains alone tells where (right / left = tan(pan * 90 degrees)).
inline StereoGain panGains(float pan)
{
    const double angle = std::clamp(pan, 0.0f, 1.0f) * std::numbers::pi / 2;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

} // namespace sound
