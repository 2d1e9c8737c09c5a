// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

class QPainter;
class QTextLayout;

namespace platform {

// Qt draws glyphs from 64 device pixels up as outlines, and outlines lose the bold
// that FreeType synthesises for a face without a bold of its own (the Japanese
// stand-in has none); they keep the synthetic slant. These draw such text with the
// same synthetic bold, so a large bold caption looks as it does when smaller.

// Whether `font` (sized for the device) is drawn as outlines and asks for a bold its
// face lacks.
bool needsSyntheticBold(const QFont& font);

// Draws `layout` (laid out with `font`) in the painter's pen colour as filled and
// emboldened outlines, underlined when the font says so.
void drawEmboldenedOutlines(QPainter& painter, const QTextLayout& layout, const QFont& font);

} // namespace platform
