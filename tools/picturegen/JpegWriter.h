#pragma once

#include <QImage>
#include <QString>

// Writes a baseline JFIF JPEG: three 8-bit components, the colour-difference
// components at half resolution across and down (4:2:0), density 96 x 96 dpi.
class JpegWriter {
public:
    static bool write(const QImage& picture, const QString& path, int quality);
};
