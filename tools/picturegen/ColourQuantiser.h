// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "IndexedImage.h"

#include <QImage>

// Reduces a picture to a 256-entry palette: median cut, then a few rounds of
// k-means on the colour histogram. Deterministic: no randomness, stable sorts.
class ColourQuantiser {
public:
    // An opaque picture: every pixel gets an index, all 256 entries are colours of it.
    static IndexedImage quantise(const QImage& picture, bool dither);

    // A figure on a transparent surround: pixels with alpha zero get the reserved
    // index, which the palette gives the colour `transparentColour` and no other
    // entry repeats. All other pixels must be opaque.
    static IndexedImage quantiseWithTransparency(const QImage& figure, int transparentIndex, QRgb transparentColour);
};
