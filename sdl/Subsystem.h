// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Library.h"

namespace sdl {

// One part's hold on SDL subsystems, for as long as it lives: SDL counts each start
// of a subsystem, and this stops exactly what it started, so the subsystems the
// other parts hold go on running.
class Subsystem {
public:
    // Starts `flags` (SDL_INIT_AUDIO, SDL_INIT_GAMECONTROLLER, ...) with a loaded SDL
    // that outlives this; `held` says whether SDL could.
    Subsystem(const Library& sdl, Uint32 flags)
        : sdl_(sdl)
        , flags_(flags)
        , held_(sdl.initSubSystem_(flags) == 0)
    {
    }
    ~Subsystem()
    {
        // A failed start has already undone whatever part of it succeeded.
        if (held_)
            sdl_.quitSubSystem_(flags_);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool held() const { return held_; }

private:
    const Library& sdl_;
    Uint32 flags_;
    bool held_;
};

} // namespace sdl
