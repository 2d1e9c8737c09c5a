// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "KeyCode.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

// What a player asks of the window in front, whichever device asks it: the keyboard,
// a gamepad, or the mouse on the title.
enum class Action { Left, Right, Confirm, Back };

// The key that does each action, in the enum's order: a window takes every device's
// actions by the one way it takes the keyboard's.
inline constexpr std::array<std::int16_t, 4> kActionKeys{kKeyLeft, kKeyRight, kKeyReturn, kKeyEscape};
static_assert(kActionKeys.size() == static_cast<std::size_t>(Action::Back) + 1, "every action has its key");

constexpr std::int16_t keyCode(Action action)
{
    return kActionKeys[static_cast<std::size_t>(action)];
}

} // namespace core
