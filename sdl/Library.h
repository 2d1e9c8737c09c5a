// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QLibrary>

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

// SDL 2, opened when a part of the program first needs it, and the functions the
// parts call. Linked instead, Debian's SDL and the 30 libraries it needs would load
// at exec, before the first paint (docs/performance.md has the cost).
//
// SDL is one per process, and the sound and the gamepad share it by these rules,
// which this class and Subsystem keep for them:
// - SDL's signal handlers stay out: `load` sets SDL_HINT_NO_SIGNAL_HANDLERS before it
//   returns, so before any part starts a subsystem; otherwise SDL turns Ctrl+C and
//   the session's SIGTERM into an SDL_QUIT event that nobody reads.
// - A part starts and stops only its own hold on a subsystem (Subsystem, which SDL
//   counts); SDL_Quit, which would stop the others' too, is not here.
// - A part takes from SDL's queue only its own kinds of event (`takeEvent`); nothing
//   here takes every kind, as SDL_PollEvent or SDL_FlushEvents would.
class Library {
public:
    // Opens libSDL2-2.0.so.0 (the one already in the process, if something loaded it)
    // and looks up the functions below. False when it or one of them is missing.
    // Called once. Never unloaded: SDL keeps threads and state that the other parts share.
    bool load();

    // The oldest event of `range` in SDL's queue, taken out into `event`; false when
    // there is none.
    bool takeEvent(EventRange range, SDL_Event& event) const;

    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_SetHintWithPriority) setHintWithPriority = nullptr;
    // Why the last call failed, for the log.
    decltype(&SDL_GetError) getError = nullptr;

    // The gamepad's.
    decltype(&SDL_NumJoysticks) numJoysticks = nullptr;
    decltype(&SDL_IsGameController) isGameController = nullptr;
    decltype(&SDL_JoystickGetDeviceInstanceID) joystickGetDeviceInstanceID = nullptr;
    decltype(&SDL_GameControllerOpen) gameControllerOpen = nullptr;
    decltype(&SDL_GameControllerClose) gameControllerClose = nullptr;
    decltype(&SDL_GameControllerFromInstanceID) gameControllerFromInstanceID = nullptr;
    decltype(&SDL_GameControllerUpdate) gameControllerUpdate = nullptr;

    // The sound's.
    decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) getAudioDeviceStatus = nullptr;
    // SDL frees what it keeps for a thread (its error text) only for threads it made;
    // the sound's watcher thread is the program's own, so it lets go of it itself.
    decltype(&SDL_TLSCleanup) tlsCleanup = nullptr;

private:
    friend class Subsystem;

    decltype(&SDL_InitSubSystem) initSubSystem_ = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem_ = nullptr;
    decltype(&SDL_PeepEvents) peepEvents_ = nullptr;

    QLibrary library_{QStringLiteral("SDL2-2.0"), 0};
};

} // namespace sdl
