// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameOverPicture.h"

#include "Collage.h"
#include "FigureEffects.h"
#include "Placement.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr unsigned kSeed = 439300;
constexpr double kRowStep = 3.0; // pixels between rows of grass strokes
// The patch of grass under a figure: from this share of its height above its foot to
// these pixels below it, this share of its width across.
constexpr double kGroundAbove = 0.3;
constexpr double kGroundBelow = 6;
constexpr double kGroundSpread = 1.25;
// The blades in front of its feet: pixels above the foot, share of its width.
constexpr double kBladesAbove = 3;
constexpr double kBladesSpread = 0.9;
constexpr double kShadowWidth = 0.9;  // of the figure's width
constexpr double kShadowDepth = 0.07; // of its height, each side of the foot

// Drawn in the order of their feet, from the back.
constexpr std::array<Placement, 28> kFigures{{
    {"1f352", 38, 46, 52},           // cherries
    {"apple", 405, 48, 50},          // apple
    {"1f34a", 130, 21, 32},          // orange
    {"apple", 320, 21, 32},          // apple
    {"apple", 36, 124, 46},          // apple
    {"1f405", 110, 128, 70},         // tiger
    {"chimpanzee", 216, 128, 74},    // chimpanzee eating a banana, in the middle
    {"1f42b", 305, 127, 72},         // camel
    {"!1f405", 398, 126, 68},        // tiger
    {"standing-bear", 33, 228, 108}, // bear upright
    {"seated-panda", 108, 238, 80},  // giant panda, seated
    {"green-grapes", 162, 188, 38},  // green grapes
    {"!1facf", 290, 200, 64},        // donkey
    {"1f410", 350, 186, 44},         // gazelle
    {"1facf", 405, 206, 60},         // donkey
    {"1f98c", 275, 266, 56},         // deer
    {"!1f410", 338, 270, 46},        // gazelle
    {"!1f98c", 405, 268, 56},        // deer
    {"1f34b", 158, 282, 32},         // lemon
    {"1f34a", 70, 284, 30},          // orange
    {"1f352", 216, 284, 30},         // cherries
    {"apple", 120, 330, 40},
    {"1f34a", 300, 330, 40},
    {"1f98c", 60, 350, 60},
    {"apple", 380, 340, 40},
    {"green-grapes", 210, 340, 40},
    {"1f34b", 250, 380, 36},
    {"1f410", 170, 370, 44},
}};

// How densely grass grows at (x, y): thin along the top and the sides, thinnest in the
// top corners.
double density(double x, double y)
{
    const auto smooth = [](double t) {
        t = std::clamp(t, 0.0, 1.0);
        return t * t * (3.0 - 2.0 * t);
    };
    const double top = smooth((y - 2.0) / 130.0);
    const double side = smooth(std::min(x, 439.0 - x) / 100.0);
    return 0.98 * std::pow(top, 0.8) * (0.35 + 0.65 * side);
}

// One ragged horizontal stroke of grass from `x`, `length` long, on row `y`.
void grassStroke(QPainter& painter, std::mt19937& random, double x, double y, double length)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int green = 120 + static_cast<int>(unit(random) * 100);
    const int blue = static_cast<int>(green * 0.2 + unit(random) * 20);
    const QColor colour(static_cast<int>(green * 0.35), green, blue);
    QPainterPath stroke;
    stroke.moveTo(x, y + unit(random) * 2);
    constexpr int kKinks = 3;
    for (int k = 1; k <= kKinks; ++k)
        stroke.lineTo(x + length * k / kKinks, y + (unit(random) - 0.5) * 2.5);
    painter.setPen(QPen(colour, 1.3 + unit(random) * 1.7, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(stroke);
}

void meadow(QPainter& painter, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (double y = 0; y < GameOverPicture::kHeight; y += kRowStep) {
        double x = -10 - unit(random) * 20;
        while (x < GameOverPicture::kWidth + 10) {
            const double length = 8 + unit(random) * 30;
            const double gap = 2 + unit(random) * 8;
            if (unit(random) < density(x + length / 2, y))
                grassStroke(painter, random, x, y, length);
            x += length + gap;
        }
    }
}

// Rows of short strokes across `box`'s foot: laid before the figure they are the
// ground it stands on, laid after it the blades in front of its feet.
void footGrass(QPainter& painter, std::mt19937& random, const QRectF& box, double above, double below, double spread)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double middle = box.center().x();
    const double half = box.width() / 2 * spread;
    for (double y = box.bottom() - above; y <= box.bottom() + below; y += kRowStep) {
        double x = middle - half - unit(random) * 6;
        while (x < middle + half) {
            const double length = 4 + unit(random) * 10;
            grassStroke(painter, random, x, y, length);
            x += length + 1 + unit(random) * 5;
        }
    }
}

// A soft shadow on the ground under the figure's feet.
void groundShadow(QPainter& painter, const QRectF& box)
{
    const QPointF centre(box.center().x(), box.bottom() - 1);
    const double radiusX = box.width() * kShadowWidth / 2;
    const double radiusY = std::max(3.0, box.height() * kShadowDepth);
    QRadialGradient shade(QPointF(0, 0), 1.0);
    shade.setColorAt(0.0, QColor(10, 60, 20, 120));
    shade.setColorAt(1.0, QColor(10, 60, 20, 0));
    painter.save();
    painter.translate(centre);
    painter.scale(radiusX, radiusY);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.restore();
}

} // namespace

QImage GameOverPicture::paint(const CompositeFigures& figures, int scale)
{
    QImage picture(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter;
    Collage::begin(painter, picture, scale);
    std::mt19937 random(kSeed);
    meadow(painter, random);

    // Each figure stands on its own patch of grass, with a shadow under it and blades
    // in front of its feet, so that none floats on the white of a thin patch. Drawn
    // from the back (highest foot) to the front.
    struct Standing {
        QImage figure;
        QRectF box;
    };
    std::vector<Standing> standing;
    for (const Placement& placement : kFigures) {
        QImage figure = figures.figure(placement.figure);
        const QRectF box = Collage::boxInside(figure, placement, QSize(kWidth, kHeight));
        standing.push_back({std::move(figure), box});
    }
    std::stable_sort(standing.begin(), standing.end(),
        [](const Standing& a, const Standing& b) { return a.box.bottom() < b.box.bottom(); });
    std::mt19937 tufts(kSeed + 1);
    for (const Standing& one : standing) {
        footGrass(painter, tufts, one.box, one.box.height() * kGroundAbove, kGroundBelow, kGroundSpread);
        groundShadow(painter, one.box);
        FigureEffects::drawFigureIn(painter, one.figure, one.box, false);
        footGrass(painter, tufts, one.box, kBladesAbove, 0, kBladesSpread);
    }
    return picture;
}
