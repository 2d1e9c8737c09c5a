// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Library.h"

namespace sdl {

namespace {

template <class Function> bool resolve(QLibrary& library, const char* name, Function*& function)
{
    function = reinterpret_cast<Function*>(library.resolve(name));
    return function != nullptr;
}

} // namespace

bool Library::load()
{
    if (loaded())
        return true;
    if (!library_.load())
        return false;
    decltype(peepEvents_) peepEvents = nullptr;
    const bool found = resolve(library_, "SDL_SetHint", setHint)
        && resolve(library_, "SDL_SetHintWithPriority", setHintWithPriority)
        && resolve(library_, "SDL_InitSubSystem", initSubSystem_)
        && resolve(library_, "SDL_QuitSubSystem", quitSubSystem_) && resolve(library_, "SDL_NumJoysticks", numJoysticks)
        && resolve(library_, "SDL_IsGameController", isGameController)
        && resolve(library_, "SDL_JoystickGetDeviceInstanceID", joystickGetDeviceInstanceID)
        && resolve(library_, "SDL_GameControllerOpen", gameControllerOpen)
        && resolve(library_, "SDL_GameControllerClose", gameControllerClose)
        && resolve(library_, "SDL_GameControllerUpdate", gameControllerUpdate)
        && resolve(library_, "SDL_OpenAudioDevice", openAudioDevice)
        && resolve(library_, "SDL_PauseAudioDevice", pauseAudioDevice)
        && resolve(library_, "SDL_CloseAudioDevice", closeAudioDevice)
        && resolve(library_, "SDL_GetAudioDeviceStatus", getAudioDeviceStatus)
        && resolve(library_, "SDL_PeepEvents", peepEvents);
    if (!found)
        return false;
    // Read when SDL's event subsystem starts, which every other subsystem starts with.
    setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    peepEvents_ = peepEvents;
    return true;
}

bool Library::takeEvent(EventRange range, SDL_Event& event) const
{
    return peepEvents_(&event, 1, SDL_GETEVENT, range.first, range.last) == 1;
}

} // namespace sdl
