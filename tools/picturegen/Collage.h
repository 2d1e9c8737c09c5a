// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "CompositeFigures.h"
#include "Placement.h"

#include <QPainter>
#include <QRectF>
#include <QSize>

// Shared rules of the two collages (title and game over).
class Collage {
public:
    // Clear pixels kept between every figure and its picture's edge: no figure is cut.
    static constexpr double kEdgeMargin = 2.0;

    // A painter on `picture` (a collage `logical` pixels big, painted at `scale`
    // device pixels to a pixel) that draws in the collage's own pixels.
    static void begin(QPainter& painter, QImage& picture, int scale);

    // The placed figure's box. A box that reaches into the margin is named on stderr
    // and counted: no picture may silently cut a figure.
    static QRectF boxInside(const QImage& figure, const Placement& placement, QSize logical);

    // How many boxes reached into the margin so far.
    static int figuresCut();

private:
    static inline int cut_ = 0;
};
