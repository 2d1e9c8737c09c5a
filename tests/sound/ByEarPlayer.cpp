// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ByEarPlayer.h"

#include "core/Geometry.h"

#include <algorithm>

namespace {

namespace geometry = core::geometry;

float wagonLeft(int steps)
{
    return geometry::kCatcherStart.left + geometry::kKeyStep * static_cast<float>(steps);
}

// A drop is caught while it lies wholly inside the wagon: the wagon's left edge
// strictly between the drop's right edge less the wagon and the drop's left edge.
bool catchesAt(int steps, float drop)
{
    const float left = wagonLeft(steps);
    return left > drop + geometry::kSlotSize - geometry::kCatcherStart.width && left < drop;
}

// A lane's first drop falls where the window was laid out and the later ones from
// the lane's start, which differ in lane 0 alone: what holds must hold for both.
bool catchesEither(int steps, int lane)
{
    return catchesAt(steps, geometry::designLeft(lane))
        || catchesAt(steps, geometry::kLaneStartLefts.at(static_cast<std::size_t>(lane)));
}

constexpr int kFarthest = 60; // steps either way; the playfield is narrower

// The middle of the places that catch every drop of `lane`.
int centredUnder(int lane)
{
    int first = kFarthest;
    int last = -kFarthest;
    for (int steps = -kFarthest; steps <= kFarthest; ++steps) {
        if (catchesAt(steps, geometry::designLeft(lane))
            && catchesAt(steps, geometry::kLaneStartLefts.at(static_cast<std::size_t>(lane)))) {
            first = std::min(first, steps);
            last = std::max(last, steps);
        }
    }
    return (first + last) / 2;
}

// The nearest place from `steps` where `lane` is not caught, with a step to spare.
int clearOf(int steps, int lane)
{
    const auto near = [lane](int place) {
        return catchesEither(place - 1, lane) || catchesEither(place, lane) || catchesEither(place + 1, lane);
    };
    if (!near(steps))
        return steps;
    int left = steps;
    while (near(left))
        --left;
    int right = steps;
    while (near(right))
        ++right;
    return steps - left <= right - steps ? left : right;
}

} // namespace

int ByEarPlayer::presses(const Ear::Object& heard)
{
    // One reading is not trusted: a cue just begun or just ended can blur a window.
    const bool settled = heard.heard && last_.heard && heard.fruit == last_.fruit && heard.lane == last_.lane;
    last_ = heard;
    if (!settled)
        return 0;
    const int target = heard.fruit ? centredUnder(heard.lane) : clearOf(steps_, heard.lane);
    const int moves = target - steps_;
    steps_ = target;
    return moves;
}
