#pragma once

#include <string_view>

namespace screens {

// The face every window asks for wherever it sets a font, with its character set
// (Shift-JIS); the adapter finds a Japanese stand-in where it is absent.
inline constexpr std::u16string_view kDesignFace = u"ＭＳ Ｐゴシック";
inline constexpr int kShiftJis = 128;

} // namespace screens
