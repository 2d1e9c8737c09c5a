#include "SpritePictures.h"

#include "ColourQuantiser.h"
#include "FigureEffects.h"

#include <QColor>
#include <QPainter>

namespace {

// Pixels at most this opaque become the transparent surround; the rest of the soft
// edge, laid over white, stays as a pale opaque fringe.
constexpr int kSurroundAlpha = 40;
constexpr int kMargin = 1;  // transparent pixels kept round every side

// The emoji scaled to fill the picture less its margin. The drop slots squeeze every
// sprite to a square, so a figure that fills its own picture comes out there in
// roughly its natural proportions.
QImage filling(const QImage& source, int width, int height)
{
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage(kMargin, kMargin, FigureEffects::scaled(source, width - 2 * kMargin, height - 2 * kMargin));
    return canvas;
}

} // namespace

SpritePictures::SpritePictures(const CompositeFigures& figures) : figures_(figures) {}

QImage SpritePictures::figure(int kind) const
{
    const Sprite& sprite = kSprites.at(static_cast<std::size_t>(kind));
    return filling(figures_.figure(sprite.figure), sprite.width, sprite.height);
}

IndexedImage SpritePictures::encoded(int kind) const
{
    const Sprite& sprite = kSprites.at(static_cast<std::size_t>(kind));
    const QImage source = figure(kind);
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

QImage SpritePictures::decoded(const IndexedImage& image)
{
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const int index = image.indexes[static_cast<std::size_t>(y * image.width + x)];
            line[x] = index == image.transparentIndex ? qRgba(0, 0, 0, 0)
                                                      : image.palette[static_cast<std::size_t>(index)];
        }
    }
    return result;
}
