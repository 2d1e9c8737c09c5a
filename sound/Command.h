// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Cue.h"
#include "Pan.h"

#include <cstdint>

namespace sound {

// One thing the game asks of the mixer, passed by value from the game thread to the
// audio thread.
struct Command {
    enum class Type : std::uint8_t {
        PlayCue, // start `cue` at `pan`
        Voice,   // the falling object: `fruit` or an animal, at `pan`, its top at `top` twips
        Silence, // the falling object is gone
        Click,   // the catcher moved; it now stands at `pan`
    };
    // Voice and Click: whether the catcher now stands where it catches the object.

    Type type = Type::Silence;
    Cue cue = Cue::Start;
    bool fruit = true;
    float pan = kCentre;
    float top = 0;
    bool aligned = false;
};

} // namespace sound
