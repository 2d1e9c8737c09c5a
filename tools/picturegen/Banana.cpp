#include "Banana.h"

#include <QColor>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kSupersampling = 4;
constexpr int kCurveSamples = 240;

// The banana's centre line, in units of the picture: from the stalk (t = 0) to the tip (t = 1).
QPointF centreLine(double t)
{
    const QPointF stalk(0.07, 0.12);
    const QPointF bend(0.30, 1.05);
    const QPointF tip(0.97, 0.50);
    const double u = 1.0 - t;
    return stalk * (u * u) + bend * (2 * u * t) + tip * (t * t);
}

// Half the thickness, in units of the picture height.
double halfThickness(double t)
{
    if (t < 0.06)
        return 0.045;  // the stalk
    const double body = std::sin(std::numbers::pi * std::clamp((t - 0.04) / 0.98, 0.0, 1.0));
    return 0.05 + 0.19 * std::pow(body, 0.8);
}

struct Rgb {
    double r;
    double g;
    double b;
};

Rgb mix(const Rgb& a, const Rgb& b, double amount)
{
    return {a.r + (b.r - a.r) * amount, a.g + (b.g - a.g) * amount, a.b + (b.b - a.b) * amount};
}

// The skin's colour along the banana: dark stalk, green neck, yellow body, dark tip.
Rgb skin(double t)
{
    constexpr Rgb kStalk{70, 55, 25};
    constexpr Rgb kGreen{130, 175, 40};
    constexpr Rgb kYellow{255, 222, 50};
    constexpr Rgb kTip{90, 65, 25};
    if (t < 0.06)
        return kStalk;
    if (t < 0.35)
        return mix(kGreen, kYellow, (t - 0.06) / 0.29);
    if (t < 0.93)
        return kYellow;
    return mix(kYellow, kTip, (t - 0.93) / 0.07);
}

} // namespace

QImage Banana::render(int width, int height)
{
    const int bigWidth = width * kSupersampling;
    const int bigHeight = height * kSupersampling;
    std::vector<QPointF> line(kCurveSamples + 1);
    std::vector<QPointF> normal(kCurveSamples + 1);
    for (int i = 0; i <= kCurveSamples; ++i) {
        const double t = static_cast<double>(i) / kCurveSamples;
        const QPointF p = centreLine(t);
        line[i] = QPointF(p.x() * bigWidth, p.y() * bigHeight);
    }
    for (int i = 0; i <= kCurveSamples; ++i) {
        const QPointF along = line[std::min(i + 1, kCurveSamples)] - line[std::max(i - 1, 0)];
        const double length = std::hypot(along.x(), along.y());
        normal[i] = QPointF(-along.y() / length, along.x() / length);  // points to the lower side
    }

    // Light from the upper left and in front.
    const std::array<double, 3> light{-0.45, -0.6, 0.66};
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
            const double radius = halfThickness(t) * bigHeight;
            const QPointF d = here - line[closest];
            const double across = (d.x() * normal[closest].x() + d.y() * normal[closest].y()) / radius;
            if (std::sqrt(best) > radius || std::abs(across) > 1.0)
                continue;
            // A tube: the surface normal turns from the upper side through the front to the lower side.
            const double front = std::sqrt(std::max(0.0, 1.0 - across * across));
            const std::array<double, 3> surface{normal[closest].x() * across, normal[closest].y() * across, front};
            const double diffuse =
                std::max(0.0, surface[0] * light[0] + surface[1] * light[1] + surface[2] * light[2]);
            // Blinn highlight with the viewer straight in front.
            std::array<double, 3> halfway{light[0], light[1], light[2] + 1.0};
            const double halfLength = std::hypot(halfway[0], halfway[1], halfway[2]);
            const double specular = std::pow(std::max(0.0, (surface[0] * halfway[0] + surface[1] * halfway[1]
                                                            + surface[2] * halfway[2]) / halfLength), 40.0);
            const Rgb base = skin(t);
            const double lit = 0.55 + 0.6 * diffuse;
            const auto channel = [&](double value) {
                return std::clamp(static_cast<int>(std::lround(value * lit + 255.0 * 0.55 * specular)), 0, 255);
            };
            // Darken the rim a little so the outline reads at small sizes.
            const double rim = std::abs(across) > 0.85 ? 0.8 : 1.0;
            row[x] = qRgb(static_cast<int>(channel(base.r) * rim), static_cast<int>(channel(base.g) * rim),
                          static_cast<int>(channel(base.b) * rim));
        }
    }
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
