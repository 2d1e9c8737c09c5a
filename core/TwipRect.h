// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

namespace core {

// A box in twips (1/1440 inch, 15 to a pixel at 96 dpi), measured from the top-left
// corner of the window's client area, y downwards. Single precision like the
// toolkit's positions; every value that arises in play is a whole number of twips.
struct TwipRect {
    float left;
    float top;
    float width;
    float height;

    bool operator==(const TwipRect&) const = default;
};

} // namespace core
