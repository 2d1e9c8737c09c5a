// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "CompositeFigures.h"

#include <QImage>
#include <QRect>

#include <array>

// The title collage: fruit and animals among holly, ivy, berries and pine cones on
// cyan. The title window's labels stand over it, so the figures keep clear of them.
class TitlePicture {
public:
    static constexpr int kWidth = 450;
    static constexpr int kHeight = 400;
    static constexpr QRect kVisible{0, 0, 446, 357};
    // The title label, the click prompt and the credit line, in pixels.
    static constexpr std::array<QRect, 3> kCovered{{
        {32, 176, 386, 50},
        {128, 240, 210, 26},
        {320, 336, 122, 18},
    }};

    // The picture at `scale` device pixels to each of its kWidth x kHeight pixels:
    // the same layout at every scale, the figures drawn from their full-size sources.
    static QImage paint(const CompositeFigures& figures, int scale);
};
