// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace core {

// The keys the game answers to, as the platform's 16-bit virtual-key codes: the
// arrows move the catcher; Return and Space start from the title and, with Escape,
// answer the boxes and press the end button.
inline constexpr std::int16_t kKeyReturn = 13;
inline constexpr std::int16_t kKeyEscape = 27;
inline constexpr std::int16_t kKeySpace = 32;
inline constexpr std::int16_t kKeyLeft = 37;
inline constexpr std::int16_t kKeyRight = 39;

} // namespace core
