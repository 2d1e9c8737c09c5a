// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

// Writes a baseline JFIF JPEG: three 8-bit components, the colour-difference
// components at half resolution across and down (4:2:0) or at full resolution, and
// a density in dots per inch.
class JpegWriter {
public:
    enum class Chroma { Half, Full };

    static constexpr int kDotsPerInch = 96;

    static bool write(const QImage& picture, const QString& path, int quality, Chroma chroma = Chroma::Half,
        int dotsPerInch = kDotsPerInch);
};
