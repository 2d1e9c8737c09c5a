#pragma once

#include <QFont>

class QPainter;
class QTextLayout;

namespace platform {

// Qt draws glyphs from 64 device pixels up as outlines, and outlines lose the bold
// and slant that FreeType synthesises for a face that has no bold or italic of its
// own (the Japanese stand-in has neither). These draw such text with the same
// synthetic styles, so a large bold italic caption looks as it does when smaller.

// Whether `font` (sized for the device) is drawn as outlines and asks for a bold or
// an italic that its face lacks.
bool needsSyntheticOutlines(const QFont& font);

// Draws `layout` (laid out with `font`) in the painter's pen colour as filled
// outlines, emboldened and slanted where the face lacks the style, and underlined
// when the font says so.
void drawSyntheticOutlines(QPainter& painter, const QTextLayout& layout, const QFont& font);

} // namespace platform
