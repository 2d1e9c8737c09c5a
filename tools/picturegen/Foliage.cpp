// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Foliage.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr QColor kHollyDark{12, 70, 34};
constexpr QColor kHollyLight{46, 128, 58};
constexpr QColor kIvyDark{58, 128, 40};
constexpr QColor kIvyLight{150, 205, 90};
constexpr QColor kBerryLight{255, 110, 100};
constexpr QColor kBerryRed{215, 18, 30};
constexpr QColor kBerryDark{110, 0, 12};
constexpr int kHollySpines = 4; // spines along each side

double uniform(std::mt19937& random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

QColor lighter(const QColor& colour, double shade)
{
    return QColor::fromRgbF(static_cast<float>(colour.redF() + (1.0 - colour.redF()) * shade * 0.35),
        static_cast<float>(colour.greenF() + (1.0 - colour.greenF()) * shade * 0.35),
        static_cast<float>(colour.blueF() + (1.0 - colour.blueF()) * shade * 0.35));
}

void glossOver(QPainter& painter, const QPainterPath& shape, const QRectF& glossArea)
{
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    QRadialGradient gloss(glossArea.center(), glossArea.width() / 2);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(glossArea);
    painter.restore();
}

} // namespace

void Foliage::hollyLeaf(QPainter& painter, QPointF centre, double length, double angle, double shade)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.rotate(angle);
    const double half = length / 2;
    const double width = length * 0.3;

    // Along x from stalk (-half) to tip (+half): spines stand out between concave bays.
    const auto place = [&](double t, int side, double inner, double outer) {
        const double x = -half + length * (0.08 + 0.84 * t);
        const double bulge = std::sin(std::numbers::pi * (0.1 + 0.8 * t));
        return QPointF(x, side * width * (inner + outer * bulge));
    };
    const auto spine = [&](int i, int side) { return place((i + 0.5) / kHollySpines, side, 0.45, 0.55); };
    const auto bay = [&](int i, int side) { return place(static_cast<double>(i) / kHollySpines, side, 0.2, 0.45); };
    QPainterPath leaf;
    leaf.moveTo(-half, 0);
    leaf.quadTo(bay(0, -1), spine(0, -1));
    for (int i = 1; i < kHollySpines; ++i)
        leaf.quadTo(bay(i, -1), spine(i, -1));
    leaf.quadTo(bay(kHollySpines, -1), QPointF(half, 0));
    leaf.quadTo(bay(kHollySpines, 1), spine(kHollySpines - 1, 1));
    for (int i = kHollySpines - 1; i > 0; --i)
        leaf.quadTo(bay(i, 1), spine(i - 1, 1));
    leaf.quadTo(bay(0, 1), QPointF(-half, 0));
    leaf.closeSubpath();

    QLinearGradient fill(0, -width, 0, width);
    fill.setColorAt(0.0, lighter(kHollyLight, shade));
    fill.setColorAt(1.0, lighter(kHollyDark, shade));
    painter.setPen(QPen(QColor(5, 45, 20), std::max(0.6, length / 60)));
    painter.setBrush(fill);
    painter.drawPath(leaf);
    painter.setPen(QPen(QColor(120, 170, 90, 170), std::max(0.8, length / 45)));
    painter.drawLine(QPointF(-half, 0), QPointF(half * 0.9, 0));
    glossOver(painter, leaf, QRectF(-half * 0.4, -width * 0.8, length * 0.55, width * 0.8));
    painter.restore();
}

void Foliage::ivyLeaf(QPainter& painter, QPointF centre, double size, double angle, double shade)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.rotate(angle);
    const double r = size / 2;
    // Outline points from the stalk notch round the five lobes, angles from up, clockwise.
    struct Point {
        double degrees;
        double radius;
    };
    constexpr std::array<Point, 11> outline{{
        {180, 0.25},
        {140, 0.62},
        {115, 0.55},
        {85, 0.8},
        {55, 0.55},
        {0, 1.0},
        {-55, 0.55},
        {-85, 0.8},
        {-115, 0.55},
        {-140, 0.62},
        {-180, 0.25},
    }};
    const auto at = [r](const Point& point) {
        const double radians = point.degrees * std::numbers::pi / 180.0;
        return QPointF(std::sin(radians) * point.radius * r, -std::cos(radians) * point.radius * r);
    };
    QPainterPath leaf;
    leaf.moveTo(at(outline[0]));
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const QPointF from = at(outline[i - 1]);
        const QPointF to = at(outline[i]);
        // Bulging outwards between points rounds the lobes.
        const QPointF middle = (from + to) / 2;
        leaf.quadTo(middle * 1.12, to);
    }
    leaf.closeSubpath();

    QLinearGradient fill(-r, -r, r, r);
    fill.setColorAt(0.0, lighter(kIvyLight, shade));
    fill.setColorAt(1.0, lighter(kIvyDark, shade));
    painter.setPen(QPen(QColor(30, 80, 25), std::max(0.6, size / 60)));
    painter.setBrush(fill);
    painter.drawPath(leaf);
    painter.setPen(QPen(QColor(225, 240, 190, 190), std::max(0.7, size / 50)));
    for (const Point& vein : {outline[1], outline[3], outline[5], outline[7], outline[9]})
        painter.drawLine(at({180, 0.2}), at({vein.degrees, vein.radius * 0.75}));
    glossOver(painter, leaf, QRectF(-r * 0.8, -r * 0.9, r, r * 0.9));
    painter.restore();
}

void Foliage::berry(QPainter& painter, QPointF centre, double radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient fill(centre, radius, centre - QPointF(radius * 0.4, radius * 0.4));
    fill.setColorAt(0.0, kBerryLight);
    fill.setColorAt(0.45, kBerryRed);
    fill.setColorAt(1.0, kBerryDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawEllipse(centre - QPointF(radius * 0.38, radius * 0.4), radius * 0.22, radius * 0.16);
    painter.restore();
}

void Foliage::berryCluster(QPainter& painter, QPointF centre, double radius, int count, std::mt19937& random)
{
    for (int i = 0; i < count; ++i) {
        const double angle = uniform(random, 0, 2 * std::numbers::pi);
        const double distance = i == 0 ? 0 : radius * uniform(random, 1.2, 1.9);
        berry(painter, centre + QPointF(std::cos(angle) * distance, std::sin(angle) * distance),
            radius * uniform(random, 0.85, 1.1));
    }
}

void Foliage::pineCone(QPainter& painter, QPointF centre, double length, double angle)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.rotate(angle);
    const double half = length / 2;
    const double width = length * 0.36;
    QRadialGradient body(QPointF(-width * 0.3, -half * 0.3), length * 0.7);
    body.setColorAt(0.0, QColor(170, 105, 55));
    body.setColorAt(1.0, QColor(70, 35, 15));
    painter.setPen(QPen(QColor(50, 25, 10), std::max(0.6, length / 60)));
    painter.setBrush(body);
    painter.drawEllipse(QPointF(0, 0), width, half);
    // Rows of scales, their tips catching the light.
    constexpr int kRows = 6;
    for (int row = 0; row < kRows; ++row) {
        const double y = -half * 0.8 + row * (1.6 * half / (kRows - 1));
        const double rowWidth = width * std::sqrt(std::max(0.05, 1.0 - (y / half) * (y / half)));
        const int scales = row % 2 == 0 ? 3 : 2;
        for (int s = 0; s < scales; ++s) {
            const double x = scales == 1 ? 0 : -rowWidth * 0.6 + s * (1.2 * rowWidth / (scales - 1));
            const double scaleWidth = rowWidth * 0.5;
            QRadialGradient scale(QPointF(x, y + length * 0.04), scaleWidth);
            scale.setColorAt(0.0, QColor(200, 140, 80));
            scale.setColorAt(1.0, QColor(110, 60, 25));
            painter.setBrush(scale);
            painter.drawEllipse(QPointF(x, y), scaleWidth, length * 0.07);
        }
    }
    painter.restore();
}

void Foliage::cloudPuff(QPainter& painter, QPointF centre, double radius, double opacity)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient puff(centre, radius);
    const int alpha = static_cast<int>(std::lround(255 * opacity));
    puff.setColorAt(0.0, QColor(255, 255, 255, alpha));
    puff.setColorAt(0.6, QColor(255, 255, 255, alpha / 2));
    puff.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(puff);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void Foliage::leafBed(
    QPainter& painter, const QRectF& area, double leafSize, int leaves, int clusters, std::mt19937& random)
{
    for (int i = 0; i < leaves; ++i) {
        const QPointF at(uniform(random, area.left(), area.right()), uniform(random, area.top(), area.bottom()));
        const double size = leafSize * uniform(random, 0.75, 1.25);
        const double angle = uniform(random, 0, 360);
        const double shade = uniform(random, 0, 1);
        if (i % 3 == 2)
            ivyLeaf(painter, at, size, angle, shade);
        else
            hollyLeaf(painter, at, size * 1.3, angle, shade);
    }
    for (int i = 0; i < clusters; ++i) {
        const QPointF at(uniform(random, area.left(), area.right()), uniform(random, area.top(), area.bottom()));
        berryCluster(painter, at, leafSize * 0.12, 3 + static_cast<int>(random() % 3), random);
    }
}
