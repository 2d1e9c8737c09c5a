#pragma once

#include <QFont>

#include <string>

namespace platform {

// A font as the screens describe it. The character set is the design's (128 for
// Shift-JIS); it only tells that the face must show Japanese.
struct FontStyle {
    std::u16string face;
    float points = 9;
    int weight = 400;  // 400 regular, 700 bold
    bool italic = false;
    bool underline = false;
    int charset = 0;
};

// The face asked for by name; where it is absent, IPAPGothic stands in, then any
// Japanese face, so no Japanese character renders as an empty box.
QFont toQFont(const FontStyle& style);

} // namespace platform
