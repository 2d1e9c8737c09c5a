// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <Qt>

#include <cstdint>

namespace platform {

// The screens take keys as 16-bit virtual-key codes (37 left, 38 up, 39 right,
// 40 down, ...) and a shift state (1 shift, 2 control, 4 alt).

// Qt's key as a virtual-key code; 0 for a key that has none.
std::int16_t virtualKeyCode(int qtKey);
// As above; with the keypad modifier, the numeric keypad's own codes (96-111).
std::int16_t virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
std::int16_t shiftState(Qt::KeyboardModifiers modifiers);

} // namespace platform
