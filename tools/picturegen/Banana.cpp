// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Banana.h"

#include "LitTube.h"

#include <QColor>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kSupersampling = 4;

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
        return 0.045; // the stalk
    const double body = std::sin(std::numbers::pi * std::clamp((t - 0.04) / 0.98, 0.0, 1.0));
    return 0.05 + 0.19 * std::pow(body, 0.8);
}

QColor mix(const QColor& a, const QColor& b, double amount)
{
    const auto channel
        = [amount](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * amount)); };
    return {channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue())};
}

// The skin's colour along the banana: dark stalk, green neck, yellow body, dark tip.
QColor skin(double t)
{
    constexpr QColor kStalk{70, 55, 25};
    constexpr QColor kGreen{130, 175, 40};
    constexpr QColor kYellow{255, 222, 50};
    constexpr QColor kTip{90, 65, 25};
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
    const LitTube::Shape shape{
        [width, height](double t) {
            const QPointF p = centreLine(t);
            return QPointF(p.x() * width, p.y() * height);
        },
        [height](double t) { return halfThickness(t) * height; },
        skin,
    };
    return LitTube::render(QSize(width, height), shape, kSupersampling);
}
