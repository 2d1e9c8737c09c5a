// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <SDL.h>

namespace sdl {

// The kinds of event one part of the program takes from SDL's queue, first to last;
// the others' stay where they are.
struct EventRange {
    Uint32 first;
    Uint32 last;
};

// The joystick and game controller events, 0x600 to 0x6FF (touch events start at
// 0x700): the gamepad's.
inline constexpr EventRange kControllerEvents{SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1};

} // namespace sdl
