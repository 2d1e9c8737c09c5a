// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

namespace gamepad {

// What the player asks for with a gamepad, in the terms of the keyboard the game
// already answers to: Left and Right as the arrow keys, Confirm as Return (and the
// title's click), Back as Escape.
enum class Action { Left, Right, Confirm, Back };

} // namespace gamepad
