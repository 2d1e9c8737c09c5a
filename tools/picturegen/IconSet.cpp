// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "IconSet.h"

#include "FigureEffects.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMarginDivisor = 16;  // a margin of 1/16 of the size on each side
constexpr int kLeastMargin = 4;     // pixels, where the apple fits at its own size
constexpr int kDotsPerMeter = 3780; // 96 dots per inch, stored in the PNG files

} // namespace

QImage IconSet::paint(const CompositeFigures& figures, int size)
{
    const QImage apple = figures.figure("apple");
    const int longer = std::max(apple.width(), apple.height());
    // An apple that fits at its own pixels is not resampled at all: any resampling
    // near scale 1 widens its anti-aliased edge by half a pixel or more.
    const double scale
        = longer <= size - 2 * kLeastMargin ? 1.0 : static_cast<double>(size - 2 * (size / kMarginDivisor)) / longer;
    const int width = static_cast<int>(std::lround(apple.width() * scale));
    const int height = static_cast<int>(std::lround(apple.height() * scale));

    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - width) / 2, (size - height) / 2, FigureEffects::scaled(apple, width, height));
    painter.end();
    QImage result = FigureEffects::straightened(icon);
    result.setDotsPerMeterX(kDotsPerMeter);
    result.setDotsPerMeterY(kDotsPerMeter);
    return result;
}
