// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GifWriter.h"

#include <gif_lib.h>

#include <QFile>

#include <array>
#include <cstdio>

namespace {

constexpr int kColourResolutionBits = 8;

} // namespace

bool GifWriter::write(const IndexedImage& image, const QString& path)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (gif == nullptr) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), GifErrorString(error));
        return false;
    }
    EGifSetGifVersion(gif, true);

    std::array<GifColorType, 256> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i].Red = static_cast<GifByteType>(qRed(image.palette[i]));
        colours[i].Green = static_cast<GifByteType>(qGreen(image.palette[i]));
        colours[i].Blue = static_cast<GifByteType>(qBlue(image.palette[i]));
    }
    ColorMapObject* map = GifMakeMapObject(256, colours.data());

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor
        = image.transparentIndex == IndexedImage::kNoTransparency ? NO_TRANSPARENT_COLOR : image.transparentIndex;
    std::array<GifByteType, 4> extension{};
    const auto extensionLength = EGifGCBToExtension(&control, extension.data());

    bool ok = EGifPutScreenDesc(gif, image.width, image.height, kColourResolutionBits, 0, map) == GIF_OK
        && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength), extension.data()) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height; ++y) {
        const std::size_t offset = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        // giflib takes the row as non-const but only reads it.
        auto* row = const_cast<GifPixelType*>(image.indexes.data() + offset);
        ok = EGifPutLine(gif, row, image.width) == GIF_OK;
    }
    GifFreeMapObject(map);
    if (!ok)
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), GifErrorString(gif->Error));
    if (EGifCloseFile(gif, &error) != GIF_OK) {
        std::fprintf(stderr, "cannot close %s: %s\n", qPrintable(path), GifErrorString(error));
        return false;
    }
    // giflib creates the file readable by its owner only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return ok;
}
