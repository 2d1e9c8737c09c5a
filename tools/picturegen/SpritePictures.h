// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "CompositeFigures.h"
#include "IndexedImage.h"

#include <QImage>
#include <QRgb>
#include <QString>

#include <array>

// The six falling figures: each a figure on a transparent surround, its soft edge
// laid over white so that it keeps a thin pale outline.
class SpritePictures {
public:
    struct Sprite {
        const char* name;   // the file's name before its scale and suffix
        const char* figure; // a name for CompositeFigures::figure
        int width;
        int height;
        int transparentIndex;
        QRgb transparentColour;
    };

    static constexpr std::array<Sprite, 6> kSprites{{
        {"apple", "apple", 64, 68, 253, qRgb(255, 255, 255)},
        {"banana", "banana", 73, 47, 255, qRgb(255, 255, 255)},
        {"pear", "pear", 49, 71, 254, qRgb(255, 255, 255)},
        {"gorilla", "gorilla", 57, 102, 253, qRgb(254, 254, 254)},
        {"rhinoceros", "rhinoceros", 104, 69, 253, qRgb(254, 254, 254)},
        {"elephant", "!elephant", 81, 97, 255, qRgb(254, 254, 254)},
    }};

    // Clear pixels kept round every side of every figure, in the picture's own pixels:
    // a falling figure is never cut by its picture's edge.
    static constexpr int kMargin = 2;

    explicit SpritePictures(const CompositeFigures& figures);

    // The figure of sprite kind `kind` at `scale` times its picture's size, with alpha.
    QImage figure(int kind, int scale) const;

    // The picture at its own size, ready for its GIF: surround transparent,
    // everything else opaque.
    IndexedImage encoded(int kind) const;

    // The picture at twice its size with soft alpha: the figure ringed by the same
    // pale fringe as the GIF, whose outer edge fades smoothly into the surround.
    QImage doubled(int kind) const;

private:
    const CompositeFigures& figures_;
};
