// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "CatcherPicture.h"

#include <QPainter>

#include <array>
#include <random>

namespace {

constexpr QColor kBody{255, 125, 62};
constexpr QColor kOutline{70, 30, 10};
constexpr QColor kWindow{85, 40, 15};
constexpr QColor kDisc{40, 230, 30};
constexpr QColor kStrip{127, 255, 254};
constexpr QColor kWheel{125, 70, 35};
constexpr int kBodyBottom = 63;                      // the body fills the upper two thirds
constexpr std::array<int, 3> kColumns{40, 112, 184}; // centres of the windows and wheels
constexpr int kWheelRadius = 21;
constexpr int kSpecklesPerWheel = 9;
constexpr unsigned kSeed = 224095;

} // namespace

QImage CatcherPicture::paint(int scale)
{
    QImage picture(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    picture.fill(kStrip);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(kOutline, 2.5));
    painter.setBrush(kBody);
    painter.drawRoundedRect(QRectF(3, 2, kWidth - 6, kBodyBottom - 2), 8, 8);

    for (int column : kColumns) {
        painter.setPen(QPen(kOutline, 1.5));
        painter.setBrush(kWindow);
        painter.drawRoundedRect(QRectF(column - 27, 11, 54, 36), 9, 9);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kDisc);
        painter.drawEllipse(QPointF(column, 29), 13, 13);
    }

    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> spread(-0.7, 0.7);
    for (int column : kColumns) {
        const QPointF hub(column, kHeight - kWheelRadius - 3);
        painter.setPen(QPen(kOutline, 2));
        painter.setBrush(kWheel);
        painter.drawEllipse(hub, kWheelRadius, kWheelRadius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        for (int i = 0; i < kSpecklesPerWheel; ++i) {
            const QPointF speck = hub + QPointF(spread(random) * kWheelRadius, spread(random) * kWheelRadius);
            painter.drawEllipse(speck, 2.2, 2.2);
        }
    }
    return picture;
}
