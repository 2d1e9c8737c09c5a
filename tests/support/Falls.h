// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Geometry.h"

// Ticks from a lane start until an uncaught object counts as missed: the first tick
// whose top lies below `bottom`.
constexpr int ticksToMiss(float bottom)
{
    int ticks = 1;
    while (core::geometry::kStartTop + static_cast<float>(ticks) * core::geometry::kFallStep <= bottom)
        ++ticks;
    return ticks;
}

// At the play window's design height: the 38th tick, at top 8900.
inline constexpr int kTicksToMiss = ticksToMiss(core::geometry::kClientHeight);
static_assert(kTicksToMiss == 38);
