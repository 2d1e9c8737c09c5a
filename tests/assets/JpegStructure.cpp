// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "JpegStructure.h"

namespace {

constexpr int kMarkerStart = 0xff;
constexpr int kStartOfImage = 0xd8;
constexpr int kStartOfScan = 0xda;
constexpr int kApp0 = 0xe0;
// Start-of-frame markers are 0xc0..0xcf less DHT (0xc4), JPG (0xc8) and DAC (0xcc).
constexpr bool isFrameMarker(int marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

int byteAt(const QByteArray& bytes, int at)
{
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : -1;
}

int wordAt(const QByteArray& bytes, int at)
{
    return (byteAt(bytes, at) << 8) | byteAt(bytes, at + 1);
}

} // namespace

JpegStructure JpegStructure::parse(const QByteArray& bytes)
{
    JpegStructure jpeg;
    jpeg.startOfImage = byteAt(bytes, 0) == kMarkerStart && byteAt(bytes, 1) == kStartOfImage;
    if (!jpeg.startOfImage)
        return jpeg;
    // Walk the segments up to the first scan; each is a marker and a big-endian length.
    for (int at = 2; byteAt(bytes, at) == kMarkerStart;) {
        const int marker = byteAt(bytes, at + 1);
        const int length = wordAt(bytes, at + 2);
        const int data = at + 4;
        if (marker == kApp0 && bytes.mid(data, 5) == QByteArray("JFIF\0", 5)) {
            jpeg.jfif = true;
            jpeg.densityUnits = byteAt(bytes, data + 7);
            jpeg.xDensity = wordAt(bytes, data + 8);
            jpeg.yDensity = wordAt(bytes, data + 10);
        }
        if (isFrameMarker(marker)) {
            jpeg.frameMarkers.push_back(marker);
            jpeg.precision = byteAt(bytes, data);
            jpeg.height = wordAt(bytes, data + 1);
            jpeg.width = wordAt(bytes, data + 3);
            const int count = byteAt(bytes, data + 5);
            for (int i = 0; i < count; ++i) {
                const int sampling = byteAt(bytes, data + 7 + 3 * i);
                jpeg.components.push_back({byteAt(bytes, data + 6 + 3 * i), sampling >> 4, sampling & 0x0f});
            }
        }
        if (marker == kStartOfScan || length < 2)
            break;
        at += 2 + length;
    }
    return jpeg;
}
