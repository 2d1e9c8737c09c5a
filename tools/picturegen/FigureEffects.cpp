// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "FigureEffects.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kShadowOpacity = 0.35;
constexpr QPointF kShadowOffset{2.0, 3.0};
constexpr int kShadowBlurSteps = 4; // downscale factor of the shadow's blur

// A blurred dark silhouette of `figure`.
QImage shadowOf(const QImage& figure)
{
    QImage shadow = figure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shadow);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), QColor(0, 40, 30));
    painter.end();
    const QSize small(std::max(1, shadow.width() / kShadowBlurSteps), std::max(1, shadow.height() / kShadowBlurSteps));
    return shadow.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(shadow.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QRect FigureEffects::opaqueBounds(const QImage& figure)
{
    const QImage argb = figure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = argb.width();
    int right = -1;
    int top = argb.height();
    int bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? argb.rect() : QRect(left, top, right - left + 1, bottom - top + 1);
}

QImage FigureEffects::trimmed(const QImage& figure)
{
    return figure.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(opaqueBounds(figure));
}

QImage FigureEffects::mirrored(const QImage& figure)
{
    return figure.mirrored(true, false);
}

QImage FigureEffects::straightened(const QImage& figure)
{
    if (figure.format() == QImage::Format_ARGB32)
        return figure;
    // Qt's own conversion divides with the processor's approximate reciprocal, which
    // rounds some edge pixels one step apart on different processors: the committed
    // art must be the same bytes on every machine that makes it.
    QImage result = figure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = qUnpremultiply(line[x]);
    }
    result.reinterpretAsFormat(QImage::Format_ARGB32);
    return result;
}

QImage FigureEffects::toned(const QImage& figure, const QColor& tone, double amount)
{
    QImage result = straightened(figure);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            const double brightness = (0.3 * qRed(pixel) + 0.59 * qGreen(pixel) + 0.11 * qBlue(pixel)) / 255.0;
            const auto mix = [&](int original, int toneChannel) {
                const double toned = std::min(255.0, toneChannel * brightness * 2.0);
                return static_cast<int>(std::lround(original * (1.0 - amount) + toned * amount));
            };
            line[x] = qRgba(mix(qRed(pixel), tone.red()), mix(qGreen(pixel), tone.green()),
                mix(qBlue(pixel), tone.blue()), qAlpha(pixel));
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage FigureEffects::hueMoved(
    const QImage& figure, int fromHue, int toHue, int newHue, double saturation, double value)
{
    QImage result = straightened(figure);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QColor colour = QColor::fromRgba(line[x]);
            const int hue = colour.hsvHue();
            if (hue < fromHue || hue >= toHue)
                continue;
            const int s = std::clamp(static_cast<int>(std::lround(colour.hsvSaturation() * saturation)), 0, 255);
            const int v = std::clamp(static_cast<int>(std::lround(colour.value() * value)), 0, 255);
            line[x] = QColor::fromHsv(newHue, s, v, colour.alpha()).rgba();
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage FigureEffects::scaled(const QImage& figure, int width, int height)
{
    // At its own size a figure is not resampled: that would widen its edge.
    if (width == figure.width() && height == figure.height())
        return figure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return figure.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void FigureEffects::drawFigure(QPainter& painter, const QImage& figure, QPointF centre, double size, bool shadow)
{
    const double scale = size / std::max(figure.width(), figure.height());
    drawFigureByHeight(painter, figure, centre, figure.height() * scale, shadow);
}

void FigureEffects::drawFigureByHeight(
    QPainter& painter, const QImage& figure, QPointF centre, double height, bool shadow)
{
    drawFigureIn(painter, figure, placed(figure, centre, height), shadow);
}

void FigureEffects::drawFigureIn(QPainter& painter, const QImage& figure, const QRectF& box, bool shadow)
{
    // The figure is scaled from its full-size source to the device pixels it covers,
    // so a picture painted at twice the pixels gets twice the detail, not an upscale.
    const double device = painter.deviceTransform().m11();
    const QImage sized = scaled(figure, static_cast<int>(std::lround(box.width() * device)),
        static_cast<int>(std::lround(box.height() * device)));
    if (shadow) {
        painter.save();
        painter.setOpacity(kShadowOpacity);
        painter.drawImage(box.translated(kShadowOffset), shadowOf(sized));
        painter.restore();
    }
    painter.drawImage(box, sized);
}

QRectF FigureEffects::placed(const QImage& figure, QPointF centre, double height)
{
    const double scale = height / figure.height();
    const int width = std::max(1, static_cast<int>(std::lround(figure.width() * scale)));
    const int pixelHeight = std::max(1, static_cast<int>(std::lround(height)));
    return {std::round(centre.x() - width / 2.0), std::round(centre.y() - pixelHeight / 2.0),
        static_cast<double>(width), static_cast<double>(pixelHeight)};
}

QRectF FigureEffects::placedBySize(const QImage& figure, QPointF centre, double size)
{
    return placed(figure, centre, figure.height() * size / std::max(figure.width(), figure.height()));
}
