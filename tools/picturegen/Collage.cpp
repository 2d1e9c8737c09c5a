// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Collage.h"

#include "FigureEffects.h"

#include <cstdio>

void Collage::begin(QPainter& painter, QImage& picture, int scale)
{
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
}

QRectF Collage::boxInside(const QImage& figure, const Placement& placement, QSize logical)
{
    const QRectF box = FigureEffects::placedBySize(figure, QPointF(placement.x, placement.y), placement.size);
    const QRectF allowed
        = QRectF(QPointF(0, 0), QSizeF(logical)).adjusted(kEdgeMargin, kEdgeMargin, -kEdgeMargin, -kEdgeMargin);
    if (!allowed.contains(box)) {
        std::fprintf(stderr, "%s at (%g, %g) reaches the picture's edge: its box is %g,%g %gx%g in %dx%d\n",
            placement.figure, placement.x, placement.y, box.x(), box.y(), box.width(), box.height(), logical.width(),
            logical.height());
        ++cut_;
    }
    return box;
}

int Collage::figuresCut()
{
    return cut_;
}
