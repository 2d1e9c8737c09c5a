// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Picture.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

// Small pictures made in the test, with alpha where a picture has transparent pixels.
namespace testpictures {

inline platform::Picture solid(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return platform::Picture(QPixmap::fromImage(image));
}

// A 6 x 6 sprite: a one-pixel ring of `colour` round a transparent 4 x 4 middle.
inline platform::Picture ringWithTransparentMiddle(QColor colour)
{
    QImage image(6, 6, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int i = 0; i < 6; ++i) {
        image.setPixelColor(i, 0, colour);
        image.setPixelColor(i, 5, colour);
        image.setPixelColor(0, i, colour);
        image.setPixelColor(5, i, colour);
    }
    return platform::Picture(QPixmap::fromImage(image));
}

} // namespace testpictures
