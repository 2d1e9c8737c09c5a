// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "LitTube.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int kCurveSamples = 240;
constexpr std::array<double, 3> kLight{-0.45, -0.6, 0.66}; // towards the upper left and the viewer
constexpr double kShininess = 40.0;
constexpr double kAmbient = 0.55;
constexpr double kDiffuse = 0.6;
constexpr double kSpecular = 0.55;
constexpr double kRimFrom = 0.85; // of the way from the centre line to the edge
constexpr double kRimShade = 0.8;

} // namespace

QImage LitTube::render(QSize size, const Shape& shape, int supersampling)
{
    const int bigWidth = size.width() * supersampling;
    const int bigHeight = size.height() * supersampling;
    std::vector<QPointF> line(kCurveSamples + 1);
    std::vector<QPointF> normal(kCurveSamples + 1);
    for (int i = 0; i <= kCurveSamples; ++i)
        line[i] = shape.centre(static_cast<double>(i) / kCurveSamples) * supersampling;
    for (int i = 0; i <= kCurveSamples; ++i) {
        const QPointF along = line[std::min(i + 1, kCurveSamples)] - line[std::max(i - 1, 0)];
        const double length = std::hypot(along.x(), along.y());
        normal[i] = QPointF(-along.y() / length, along.x() / length);
    }

    std::array<double, 3> halfway{kLight[0], kLight[1], kLight[2] + 1.0}; // Blinn, viewer in front
    const double halfLength = std::hypot(halfway[0], halfway[1], halfway[2]);
    for (double& component : halfway)
        component /= halfLength;

    QImage big(bigWidth, bigHeight, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    for (int y = 0; y < bigHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(big.scanLine(y));
        for (int x = 0; x < bigWidth; ++x) {
            const QPointF here(x + 0.5, y + 0.5);
            int closest = 0;
            double best = 1e18;
            for (int i = 0; i <= kCurveSamples; ++i) {
                const QPointF d = here - line[i];
                const double squared = d.x() * d.x() + d.y() * d.y();
                if (squared < best) {
                    best = squared;
                    closest = i;
                }
            }
            const double t = static_cast<double>(closest) / kCurveSamples;
            const double radius = shape.radius(t) * supersampling;
            const QPointF d = here - line[closest];
            const double across = (d.x() * normal[closest].x() + d.y() * normal[closest].y()) / radius;
            if (std::sqrt(best) > radius || std::abs(across) > 1.0)
                continue;
            // The surface normal turns from one side through the front to the other.
            const double front = std::sqrt(std::max(0.0, 1.0 - across * across));
            const std::array<double, 3> surface{normal[closest].x() * across, normal[closest].y() * across, front};
            const double diffuse
                = std::max(0.0, surface[0] * kLight[0] + surface[1] * kLight[1] + surface[2] * kLight[2]);
            const double specular = std::pow(
                std::max(0.0, surface[0] * halfway[0] + surface[1] * halfway[1] + surface[2] * halfway[2]), kShininess);
            const QColor base = shape.colour(t);
            const double lit = kAmbient + kDiffuse * diffuse;
            const double rim = std::abs(across) > kRimFrom ? kRimShade : 1.0;
            const auto channel = [&](int value) {
                return std::clamp(
                    static_cast<int>(std::lround((value * lit + 255.0 * kSpecular * specular) * rim)), 0, 255);
            };
            row[x] = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
        }
    }
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
