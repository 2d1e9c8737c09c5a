// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace screens {

// The face every window asks for wherever it sets a font. It is a Shift-JIS face, so
// where it is absent the adapter stands in a face that can show Japanese.
inline constexpr std::u16string_view kDesignFace = u"ＭＳ Ｐゴシック";

} // namespace screens
