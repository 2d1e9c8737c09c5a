// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QLibrary>

#include <SDL.h>

namespace gamepad {

// The SDL functions the gamepad calls, looked up in SDL's shared library when the
// gamepad starts instead of linked: linked, Debian's SDL and the 30 libraries it
// needs are loaded at exec, and delay an empty Qt window's first paint by 5 to 16 %
// and add 2.4 MiB to it (docs/gamepad.md).
class SdlLibrary {
public:
    // Opens SDL 2 (the one already in the process, if another part loaded it). False
    // when it or one of the functions below is missing.
    bool load();

    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_NumJoysticks) numJoysticks = nullptr;
    decltype(&SDL_IsGameController) isGameController = nullptr;
    decltype(&SDL_JoystickGetDeviceInstanceID) joystickGetDeviceInstanceID = nullptr;
    decltype(&SDL_GameControllerOpen) gameControllerOpen = nullptr;
    decltype(&SDL_GameControllerClose) gameControllerClose = nullptr;
    decltype(&SDL_GameControllerUpdate) gameControllerUpdate = nullptr;
    decltype(&SDL_PeepEvents) peepEvents = nullptr;

private:
    QLibrary library_{QStringLiteral("SDL2-2.0"), 0};
};

} // namespace gamepad
