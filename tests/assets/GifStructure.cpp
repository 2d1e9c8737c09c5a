// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GifStructure.h"

#include <cstddef>

namespace {

constexpr unsigned char kExtension = 0x21;
constexpr unsigned char kImageSeparator = 0x2c;
constexpr unsigned char kTrailer = 0x3b;
constexpr unsigned char kGraphicControl = 0xf9;
constexpr unsigned char kTableFlag = 0x80;
constexpr unsigned char kInterlaceFlag = 0x40;
constexpr unsigned char kTableSizeBits = 0x07;
constexpr unsigned char kTransparentFlag = 0x01;

class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : bytes_(bytes)
    {
    }

    bool has(int count) const { return at_ + count <= bytes_.size(); }
    int byte() { return has(1) ? static_cast<unsigned char>(bytes_[at_++]) : -1; }
    int word()
    {
        const int low = byte();
        const int high = byte();
        return low < 0 || high < 0 ? -1 : low | (high << 8);
    }
    void skip(int count) { at_ += count; }

    // Skips a chain of data sub-blocks up to and including its zero terminator.
    bool skipSubBlocks()
    {
        for (int size = byte(); size > 0; size = byte())
            skip(size);
        return has(0);
    }

private:
    const QByteArray& bytes_;
    int at_ = 0;
};

} // namespace

GifStructure GifStructure::parse(const QByteArray& bytes)
{
    GifStructure gif;
    if (bytes.size() < 13)
        return gif;
    gif.version = bytes.left(6).toStdString();
    Reader reader(bytes);
    reader.skip(6);
    gif.width = reader.word();
    gif.height = reader.word();
    const int packed = reader.byte();
    reader.skip(2); // background colour index, pixel aspect ratio
    gif.globalTable = (packed & kTableFlag) != 0;
    if (gif.globalTable) {
        gif.globalTableSize = 1 << ((packed & kTableSizeBits) + 1);
        if (!reader.has(3 * gif.globalTableSize))
            return gif;
        for (int i = 0; i < gif.globalTableSize; ++i) {
            const int red = reader.byte();
            const int green = reader.byte();
            const int blue = reader.byte();
            gif.palette.push_back(qRgb(red, green, blue));
        }
    }

    std::optional<Control> pendingControl;
    for (int block = reader.byte(); block >= 0; block = reader.byte()) {
        if (block == kTrailer) {
            gif.complete = true;
            return gif;
        }
        if (block == kExtension) {
            const int label = reader.byte();
            if (label == kGraphicControl) {
                const int size = reader.byte();
                const int flags = reader.byte();
                reader.skip(2); // delay
                const int index = reader.byte();
                reader.skip(size - 4);
                ++gif.controlCount;
                pendingControl = Control{(flags & kTransparentFlag) != 0, index};
            }
            if (!reader.skipSubBlocks())
                return gif;
            continue;
        }
        if (block != kImageSeparator)
            return gif;
        Image image;
        image.left = reader.word();
        image.top = reader.word();
        image.width = reader.word();
        image.height = reader.word();
        const int flags = reader.byte();
        image.localTable = (flags & kTableFlag) != 0;
        image.interlaced = (flags & kInterlaceFlag) != 0;
        image.control = pendingControl;
        pendingControl.reset();
        if (image.localTable)
            reader.skip(3 * (1 << ((flags & kTableSizeBits) + 1)));
        reader.skip(1); // LZW minimum code size
        if (!reader.skipSubBlocks())
            return gif;
        gif.images.push_back(image);
    }
    return gif;
}
