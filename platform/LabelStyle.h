// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"

#include <QFont>
#include <QStringView>

#include <optional>
#include <string_view>

namespace platform {

// How a label looks, as the screens describe it. Every face the screens name is
// Japanese, so the stand-ins are Japanese faces (see toQFont).
struct LabelStyle {
    std::u16string_view face; // none: the toolkit's face
    float points = 9;
    int weight = 400; // 400 regular, 700 bold
    bool italic = false;
    bool underline = false;
    std::optional<Colour> fore = std::nullopt; // none: the toolkit's label colours
    std::optional<Colour> back = std::nullopt;
    bool transparent = false; // no back fill: what lies behind shows
};

// The face asked for by name, IPAPGothic behind it, or alone where the machine has
// no face of that name; the font system's fallback shows any character none of them
// has.
QFont toQFont(const LabelStyle& style);

// `font` for showing `text`: with the colour emoji face behind its own where the text
// holds a character the font's face lacks, so emoji (in a player's name) come from
// the colour face wherever it is installed; unchanged otherwise.
QFont showing(const QFont& font, QStringView text);

// Puts the stand-in and the emoji face behind the toolkit's default font too, so the Japanese of the
// dialogs and the push button comes from the face the labels already use, not from
// the font system's first Japanese face, a second large font file in memory.
void useStandInBehindDefaultFont();

} // namespace platform
