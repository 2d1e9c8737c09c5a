// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "SpriteKind.h"

namespace core {

// What became of the object in play on a tick.
enum class Landing { Falling, Caught, Missed };

// What one tick did, as a plain value: whoever presents a game beyond its controls
// (sound, speech, tests) reads this instead of comparing states.
struct TickOutcome {
    int lane = 0; // where the tick's object fell
    int kind = 0; // what it was
    Landing landing = Landing::Falling;
    bool levelChanged = false; // the level table set another level text and interval
    bool gameOver = false;     // this tick ended the game
    bool levelRose = false;    // the new level's interval is shorter: the game sped up

    bool operator==(const TickOutcome&) const = default;

    bool fruit() const { return isFruit(kind); }
};

} // namespace core
