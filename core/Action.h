// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "KeyCode.h"

#include <cstdint>

namespace core {

// What a player asks of the window in front, whichever device asks it: the keyboard,
// a gamepad, or the mouse on the title.
enum class Action { Left, Right, Confirm, Back };

// The key that does the action: a window takes every device's actions by the one
// way it takes the keyboard's.
constexpr std::int16_t keyCode(Action action)
{
    switch (action) {
    case Action::Left:
        return kKeyLeft;
    case Action::Right:
        return kKeyRight;
    case Action::Confirm:
        return kKeyReturn;
    case Action::Back:
        return kKeyEscape;
    }
    return 0;
}

} // namespace core
