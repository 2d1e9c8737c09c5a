// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <SDL.h>

// A game controller as SDL's virtual joystick driver makes one: plugged in on
// creation, its button n mapped to SDL's controller button n and its axis n to
// controller axis n, so its presses reach the gamepad the way a real pad's do. SDL's joystick subsystem must be
// running; a pad that cannot be made throws, with SDL's reason.
class VirtualPad {
public:
    // The USB ids every test pad carries; the tests tell SDL to ignore every other
    // controller, so a pad on the developer's desk plays no part.
    static constexpr const char* kOnlyTestPads = "0x1209/0x4b57";

    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void press(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED); }
    void release(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED); }
    void tilt(SDL_GameControllerAxis axis, int value)
    {
        SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
    }
    void unplug();

private:
    SDL_JoystickID id_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};
