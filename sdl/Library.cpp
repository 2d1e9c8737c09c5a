// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Library.h"

#include <array>
#include <cstdint>

namespace sdl {

namespace {

// The library `load` opens, named in the program itself as an ELF note (owner "FDO",
// type 0x407c0c0a, a JSON list of what is opened at run time), since no DT_NEEDED
// names it: Debian's dh_dlopenlibdeps reads the note and recommends the package that
// holds it.
constexpr char kDlopenJson[]
    = R"([{"feature":"sound-gamepad","description":"Sound and gamepads","priority":"recommended",)"
      R"("soname":["libSDL2-2.0.so.0"]}])";

struct DlopenNote {
    std::uint32_t nameSize;
    std::uint32_t descriptionSize;
    std::uint32_t type;
    std::array<char, 4> name;
    std::array<char, sizeof(kDlopenJson)> description; // with its NUL, as the format has it
};

[[gnu::used, gnu::section(".note.dlopen")]] alignas(4) constexpr DlopenNote kDlopenNote{
    .nameSize = 4,
    .descriptionSize = sizeof(kDlopenJson),
    .type = 0x407c0c0a,
    .name = {'F', 'D', 'O', '\0'},
    .description = std::to_array(kDlopenJson),
};

template <class Function> bool resolve(QLibrary& library, const char* name, Function*& function)
{
    function = reinterpret_cast<Function*>(library.resolve(name));
    return function != nullptr;
}

} // namespace

bool Library::load()
{
    if (!library_.load())
        return false;
    const bool found = resolve(library_, "SDL_SetHint", setHint)
        && resolve(library_, "SDL_SetHintWithPriority", setHintWithPriority)
        && resolve(library_, "SDL_GetError", getError) && resolve(library_, "SDL_InitSubSystem", initSubSystem_)
        && resolve(library_, "SDL_QuitSubSystem", quitSubSystem_) && resolve(library_, "SDL_NumJoysticks", numJoysticks)
        && resolve(library_, "SDL_IsGameController", isGameController)
        && resolve(library_, "SDL_JoystickGetDeviceInstanceID", joystickGetDeviceInstanceID)
        && resolve(library_, "SDL_GameControllerOpen", gameControllerOpen)
        && resolve(library_, "SDL_GameControllerClose", gameControllerClose)
        && resolve(library_, "SDL_GameControllerFromInstanceID", gameControllerFromInstanceID)
        && resolve(library_, "SDL_GameControllerUpdate", gameControllerUpdate)
        && resolve(library_, "SDL_OpenAudioDevice", openAudioDevice)
        && resolve(library_, "SDL_PauseAudioDevice", pauseAudioDevice)
        && resolve(library_, "SDL_CloseAudioDevice", closeAudioDevice)
        && resolve(library_, "SDL_GetAudioDeviceStatus", getAudioDeviceStatus)
        && resolve(library_, "SDL_TLSCleanup", tlsCleanup) && resolve(library_, "SDL_PeepEvents", peepEvents_);
    if (!found)
        return false;
    // Read when SDL's event subsystem starts, which every other subsystem starts with.
    setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return true;
}

bool Library::takeEvent(EventRange range, SDL_Event& event) const
{
    return peepEvents_(&event, 1, SDL_GETEVENT, range.first, range.last) == 1;
}

} // namespace sdl
