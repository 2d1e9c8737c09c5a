// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "IndexedImage.h"

#include <QImage>
#include <QString>

// Writes 8-bit PNG files, as small as libpng makes them and with nothing in them
// that changes from run to run.
class PngWriter {
public:
    // Colour with alpha (or without, for an opaque picture).
    static bool write(const QImage& picture, const QString& path);

    // 256 palette colours, as in a GIF.
    static bool writeIndexed(const IndexedImage& image, const QString& path);
};
