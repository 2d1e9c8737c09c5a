// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Colour.h"

#include <string_view>

namespace screens {

// The face every label asks for, a Shift-JIS one: where it is absent the platform
// stands in a face that can show Japanese.
inline constexpr std::u16string_view kDesignFace = u"ＭＳ Ｐゴシック";

// The colours the windows name, as 0x00BBGGRR.
inline constexpr platform::Colour kBlack = 0x00000000;
inline constexpr platform::Colour kCyan = 0x00FFFF00;
inline constexpr platform::Colour kGreen = 0x0000C000;
inline constexpr platform::Colour kLightGrey = 0x00C0C0C0;
inline constexpr platform::Colour kRed = 0x000000FF;
inline constexpr platform::Colour kWhite = 0x00FFFFFF;
inline constexpr platform::Colour kYellow = 0x0000FFFF;

} // namespace screens
