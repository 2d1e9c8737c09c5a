// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "SdlLibrary.h"

namespace gamepad {

namespace {

template <class Function> bool resolve(QLibrary& library, const char* name, Function*& function)
{
    function = reinterpret_cast<Function*>(library.resolve(name));
    return function != nullptr;
}

} // namespace

bool SdlLibrary::load()
{
    // Never unloaded: SDL keeps threads and state that other parts may share.
    if (!library_.load())
        return false;
    return resolve(library_, "SDL_SetHint", setHint) && resolve(library_, "SDL_InitSubSystem", initSubSystem)
        && resolve(library_, "SDL_QuitSubSystem", quitSubSystem) && resolve(library_, "SDL_NumJoysticks", numJoysticks)
        && resolve(library_, "SDL_IsGameController", isGameController)
        && resolve(library_, "SDL_JoystickGetDeviceInstanceID", joystickGetDeviceInstanceID)
        && resolve(library_, "SDL_GameControllerOpen", gameControllerOpen)
        && resolve(library_, "SDL_GameControllerClose", gameControllerClose)
        && resolve(library_, "SDL_GameControllerUpdate", gameControllerUpdate)
        && resolve(library_, "SDL_PeepEvents", peepEvents);
}

} // namespace gamepad
