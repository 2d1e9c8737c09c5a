// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "SpritePictures.h"

#include "ColourQuantiser.h"
#include "FigureEffects.h"

#include <QColor>
#include <QPainter>

#include <algorithm>

namespace {

// Pixels at most this opaque become the transparent surround of a GIF; the rest of
// the soft edge, laid over white, stays as a pale opaque fringe.
constexpr int kSurroundAlpha = 40;
constexpr int kDoubled = 2;
// At twice the pixels the figure's own soft edge is half as wide; the fringe is
// widened by this many pixels so that it reads as thick as at the GIF's size.
constexpr int kFringeGrowth = 1;

// The emoji scaled to fill the picture less its margin (and `inset` more pixels). The
// drop slots squeeze every sprite to a square, so a figure that fills its own picture
// comes out there in roughly its natural proportions.
QImage filling(const QImage& source, int width, int height, int inset)
{
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage(inset, inset, FigureEffects::scaled(source, width - 2 * inset, height - 2 * inset));
    return canvas;
}

// Each pixel's alpha raised to the largest of its 3 x 3 neighbourhood: the outline
// moves out by a pixel and keeps its smooth edge.
std::vector<int> grownAlpha(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    std::vector<int> grown(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int alpha = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && x + dx < width && y + dy >= 0 && y + dy < height)
                        alpha = std::max(alpha, qAlpha(image.pixel(x + dx, y + dy)));
            grown[static_cast<std::size_t>(y * width + x)] = alpha;
        }
    }
    return grown;
}

} // namespace

SpritePictures::SpritePictures(const CompositeFigures& figures)
    : figures_(figures)
{
}

QImage SpritePictures::figure(int kind, int scale) const
{
    const Sprite& sprite = kSprites.at(static_cast<std::size_t>(kind));
    return filling(figures_.figure(sprite.figure), sprite.width * scale, sprite.height * scale, kMargin * scale);
}

IndexedImage SpritePictures::encoded(int kind) const
{
    const Sprite& sprite = kSprites.at(static_cast<std::size_t>(kind));
    const QImage source = figure(kind, 1);
    QImage flattened(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(flattened.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            if (alpha <= kSurroundAlpha) {
                out[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // Premultiplied colour over white.
            const int cover = 255 - alpha;
            out[x] = qRgb(qRed(in[x]) + cover, qGreen(in[x]) + cover, qBlue(in[x]) + cover);
        }
    }
    return ColourQuantiser::quantiseWithTransparency(flattened, sprite.transparentIndex, sprite.transparentColour);
}

QImage SpritePictures::doubled(int kind) const
{
    const Sprite& sprite = kSprites.at(static_cast<std::size_t>(kind));
    // Drawn a fringe's width further in, so that with its fringe it keeps the margin.
    const QImage source = filling(figures_.figure(sprite.figure), sprite.width * kDoubled, sprite.height * kDoubled,
        kMargin * kDoubled + kFringeGrowth);
    const std::vector<int> fringe = grownAlpha(source);
    // The figure laid over a white ground whose alpha is the grown outline.
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int under = fringe[static_cast<std::size_t>(y * source.width() + x)];
            const int white = under * (255 - qAlpha(in[x])) / 255;
            out[x] = qRgba(qRed(in[x]) + white, qGreen(in[x]) + white, qBlue(in[x]) + white, qAlpha(in[x]) + white);
        }
    }
    return FigureEffects::straightened(result);
}
