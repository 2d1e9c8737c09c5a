// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>

// Small operations on figures (pictures with alpha) used to build the collages and sprites.
class FigureEffects {
public:
    // The bounding box of its pixels that are not fully transparent.
    static QRect opaqueBounds(const QImage& figure);

    // Cropped to that box.
    static QImage trimmed(const QImage& figure);

    static QImage mirrored(const QImage& figure);

    // As Format_ARGB32, each colour divided by its alpha in exact integer steps.
    static QImage straightened(const QImage& figure);

    // Every pixel's brightness kept, its colour moved `amount` (0..1) towards `tone`.
    static QImage toned(const QImage& figure, const QColor& tone, double amount);

    // Pixels whose hue lies in [fromHue, toHue) get hue `newHue`, their saturation
    // scaled by `saturation` and their value by `value` (hues in degrees).
    static QImage hueMoved(const QImage& figure, int fromHue, int toHue, int newHue, double saturation, double value);

    // Scaled smoothly to exactly `width` x `height`.
    static QImage scaled(const QImage& figure, int width, int height);

    // Draws `figure` with its longer side `size` pixels, centred on `centre`, over a soft
    // shadow that sets it off from a busy ground.
    static void drawFigure(QPainter& painter, const QImage& figure, QPointF centre, double size, bool shadow = true);

    // Like drawFigure, but with the figure's height `height`.
    static void drawFigureByHeight(
        QPainter& painter, const QImage& figure, QPointF centre, double height, bool shadow = true);

    // Draws `figure` stretched to `box` (in the painter's logical pixels).
    static void drawFigureIn(QPainter& painter, const QImage& figure, const QRectF& box, bool shadow = true);

    // The whole-pixel box, in the painter's logical pixels, that drawFigureByHeight and
    // drawFigure give the figure.
    static QRectF placed(const QImage& figure, QPointF centre, double height);
    static QRectF placedBySize(const QImage& figure, QPointF centre, double size);
};
