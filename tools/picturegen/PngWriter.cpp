// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "PngWriter.h"

#include "FigureEffects.h"

#include <QFile>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDotsPerMeter = 3780; // 96 dots per inch

enum class Kind { Rgba, Rgb, Palette };

// One PNG of 8-bit samples, each row already laid out as libpng wants it. Written
// with every row filter tried and the strongest deflate: these files are made once
// and carried inside the program. No time or text chunk: a second run gives the
// same bytes.
bool writeRows(const QString& path, int width, int height, Kind kind, const std::vector<png_byte>& pixels,
    const std::vector<png_color>& palette)
{
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    png_init_io(png, file);
    const int colourType = kind == Kind::Rgba ? PNG_COLOR_TYPE_RGB_ALPHA
        : kind == Kind::Rgb                   ? PNG_COLOR_TYPE_RGB
                                              : PNG_COLOR_TYPE_PALETTE;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colourType,
        PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (kind == Kind::Palette)
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_set_pHYs(png, info, kDotsPerMeter, kDotsPerMeter, PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_set_compression_level(png, 9);
    png_set_compression_mem_level(png, 9);
    png_write_info(png, info);
    const std::size_t stride = pixels.size() / static_cast<std::size_t>(height);
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixels.data() + static_cast<std::size_t>(y) * stride);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

} // namespace

bool PngWriter::write(const QImage& picture, const QString& path)
{
    const bool alpha = picture.hasAlphaChannel();
    const QImage source = FigureEffects::straightened(picture);
    const int channels = alpha ? 4 : 3;
    std::vector<png_byte> pixels;
    pixels.reserve(static_cast<std::size_t>(source.width() * source.height() * channels));
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            pixels.push_back(static_cast<png_byte>(qRed(line[x])));
            pixels.push_back(static_cast<png_byte>(qGreen(line[x])));
            pixels.push_back(static_cast<png_byte>(qBlue(line[x])));
            if (alpha)
                pixels.push_back(static_cast<png_byte>(qAlpha(line[x])));
        }
    }
    return writeRows(path, source.width(), source.height(), alpha ? Kind::Rgba : Kind::Rgb, pixels, {});
}

bool PngWriter::writeIndexed(const IndexedImage& image, const QString& path)
{
    std::vector<png_color> palette;
    for (QRgb colour : image.palette)
        palette.push_back({static_cast<png_byte>(qRed(colour)), static_cast<png_byte>(qGreen(colour)),
            static_cast<png_byte>(qBlue(colour))});
    const std::vector<png_byte> pixels(image.indexes.begin(), image.indexes.end());
    return writeRows(path, image.width, image.height, Kind::Palette, pixels, palette);
}
