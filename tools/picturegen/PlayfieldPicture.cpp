// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "PlayfieldPicture.h"

#include "Foliage.h"

#include <QPainter>

#include <random>

namespace {

constexpr QColor kCyan{0, 255, 255};
constexpr QColor kBandShadow{10, 70, 35};
constexpr int kBandWidth = 25;
constexpr int kCloudPuffs = 70;
constexpr unsigned kSeed = 370500;

void band(QPainter& painter, const QRectF& area, std::mt19937& random)
{
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, kBandShadow);
    std::uniform_real_distribution<double> across(area.left() + 3, area.right() - 3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (double y = area.top() - 10; y < area.bottom() + 10; y += 8) {
        const QPointF at(across(random), y + unit(random) * 6);
        if (static_cast<int>(y) % 3 == 0)
            Foliage::ivyLeaf(painter, at, 21 + unit(random) * 6, unit(random) * 360, unit(random));
        else
            Foliage::hollyLeaf(painter, at, 26 + unit(random) * 6, 60 + unit(random) * 60, unit(random));
    }
    for (double y = area.top() + 15; y < area.bottom(); y += 38 + unit(random) * 14)
        Foliage::berryCluster(painter, QPointF(across(random), y), 3.2, 3 + static_cast<int>(unit(random) * 3), random);
    painter.restore();
}

} // namespace

QImage PlayfieldPicture::paint(int scale)
{
    QImage picture(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    picture.fill(kCyan);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    for (int i = 0; i < kCloudPuffs; ++i) {
        const QPointF at(kBandWidth + unit(random) * (kWidth - 2 * kBandWidth), 150 + unit(random) * 210);
        Foliage::cloudPuff(painter, at, 22 + unit(random) * 38, 0.12 + unit(random) * 0.22);
    }
    band(painter, QRectF(0, 0, kBandWidth, kHeight), random);
    band(painter, QRectF(kWidth - kBandWidth, 0, kBandWidth, kHeight), random);
    return picture;
}
