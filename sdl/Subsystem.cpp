// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Subsystem.h"

namespace sdl {

Subsystem::Subsystem(const Library& sdl, Uint32 flags)
    : sdl_(sdl)
    , flags_(flags)
    , held_(sdl.initSubSystem_(flags) == 0)
{
}

Subsystem::~Subsystem()
{
    // A failed start has already undone whatever part of it succeeded.
    if (held_)
        sdl_.quitSubSystem_(flags_);
}

} // namespace sdl
