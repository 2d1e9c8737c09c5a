// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Sound.h"

namespace sound {

Sound::Sound(Mode mode)
    : conductor_(queue_, mode == Mode::ByEar)
    , device_(mixer_, queue_)
{
}

} // namespace sound
