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
        const char* file;
        const char* figure;  // a name for CompositeFigures::figure
        int width;
        int height;
        int transparentIndex;
        QRgb transparentColour;
    };

    static constexpr std::array<Sprite, 6> kSprites{{
        {"apple.gif", "apple", 64, 68, 253, qRgb(255, 255, 255)},
        {"banana.gif", "banana", 73, 47, 255, qRgb(255, 255, 255)},
        {"pear.gif", "1f350", 49, 71, 254, qRgb(255, 255, 255)},
        {"gorilla.gif", "gorilla", 57, 102, 253, qRgb(254, 254, 254)},
        {"rhinoceros.gif", "1f98f", 104, 69, 253, qRgb(254, 254, 254)},
        {"elephant.gif", "!elephant", 81, 97, 255, qRgb(254, 254, 254)},
    }};

    explicit SpritePictures(const CompositeFigures& figures);

    // The figure of sprite kind `kind` at its picture's size, with alpha.
    QImage figure(int kind) const;

    // The picture ready for its GIF: surround transparent, everything else opaque.
    IndexedImage encoded(int kind) const;

    // What the program shows: the GIF's pixels with the transparent index see-through.
    static QImage decoded(const IndexedImage& image);

private:
    const CompositeFigures& figures_;
};
