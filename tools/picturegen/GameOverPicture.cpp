#include "GameOverPicture.h"

#include "FigureEffects.h"
#include "Placement.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr unsigned kSeed = 439300;
constexpr double kRowStep = 3.5;  // pixels between rows of grass strokes

// Back to front.
constexpr std::array<Placement, 28> kFigures{{
    {"1f352", 38, 46, 52},            // cherries
    {"apple", 405, 48, 50},           // apple
    {"1f34a", 130, 18, 32},           // orange
    {"apple", 320, 18, 32},           // apple
    {"apple", 36, 124, 46},           // apple
    {"1f405", 110, 128, 70},          // tiger
    {"chimpanzee", 216, 128, 74},     // chimpanzee eating a banana, in the middle
    {"1f42b", 305, 127, 72},          // camel
    {"!1f405", 398, 126, 68},         // tiger
    {"standing-bear", 33, 228, 108},  // bear upright
    {"seated-panda", 108, 238, 80},   // giant panda, seated
    {"green-grapes", 162, 188, 38},   // green grapes
    {"!1facf", 290, 200, 64},         // donkey
    {"1f410", 350, 186, 44},          // gazelle
    {"1facf", 405, 206, 60},          // donkey
    {"1f98c", 275, 266, 56},          // deer
    {"!1f410", 338, 270, 46},         // gazelle
    {"!1f98c", 405, 268, 56},         // deer
    {"1f34b", 158, 282, 32},          // lemon
    {"1f34a", 70, 288, 30},           // orange
    {"1f352", 216, 284, 30},          // cherries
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
    const double top = smooth((y - 5.0) / 170.0);
    const double side = smooth(std::min(x, 439.0 - x) / 120.0);
    return 0.95 * std::pow(top, 0.9) * (0.3 + 0.7 * side);
}

void meadow(QPainter& painter, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (double y = 0; y < GameOverPicture::kHeight; y += kRowStep) {
        double x = -10 - unit(random) * 20;
        while (x < GameOverPicture::kWidth + 10) {
            const double length = 8 + unit(random) * 30;
            const double gap = 3 + unit(random) * 10;
            if (unit(random) < density(x + length / 2, y)) {
                const int green = 120 + static_cast<int>(unit(random) * 100);
                const int blue = static_cast<int>(green * 0.2 + unit(random) * 20);
                const QColor colour(static_cast<int>(green * 0.35), green, blue);
                QPainterPath stroke;
                stroke.moveTo(x, y + unit(random) * 2);
                const int kinks = 3;
                for (int k = 1; k <= kinks; ++k)
                    stroke.lineTo(x + length * k / kinks, y + (unit(random) - 0.5) * 2.5);
                painter.setPen(QPen(colour, 1.3 + unit(random) * 1.7, Qt::SolidLine, Qt::RoundCap));
                painter.drawPath(stroke);
            }
            x += length + gap;
        }
    }
}

} // namespace

QImage GameOverPicture::paint(const CompositeFigures& figures)
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    std::mt19937 random(kSeed);
    meadow(painter, random);
    for (const Placement& placement : kFigures)
        FigureEffects::drawFigure(painter, figures.figure(placement.figure), QPointF(placement.x, placement.y),
                                  placement.size);
    return picture;
}
