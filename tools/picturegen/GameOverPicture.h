// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "CompositeFigures.h"

#include <QImage>
#include <QRect>

#include <array>

// The game-over picture: fruit and animals on a meadow of ragged grass strokes that
// thins out into white at the top and the sides. The red "GAME OVER" text and the end
// button stand over it, so the figures keep clear of them.
class GameOverPicture {
public:
    static constexpr int kWidth = 450;
    static constexpr int kHeight = 400;
    static constexpr QRect kVisible{0, 0, 439, 300};
    // The "GAME OVER" text and the end button, in pixels.
    static constexpr std::array<QRect, 2> kCovered{{
        {80, 40, 290, 50},
        {184, 168, 66, 98},
    }};

    // The picture at `scale` device pixels to each of its kWidth x kHeight pixels.
    static QImage paint(const CompositeFigures& figures, int scale);
};
