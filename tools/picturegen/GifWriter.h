// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "IndexedImage.h"

#include <QString>

// Writes a GIF89a of one image: a 256-entry global colour table, no local table,
// not interlaced, and one graphic control extension before the image that names
// the transparent index or has its transparent-colour flag clear.
class GifWriter {
public:
    static bool write(const IndexedImage& image, const QString& path);
};
