// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "TitlePicture.h"

#include "Collage.h"
#include "FigureEffects.h"
#include "Foliage.h"
#include "Placement.h"

#include <QPainter>

#include <random>

namespace {

constexpr QColor kGround{10, 251, 251};
constexpr unsigned kSeed = 450400;
constexpr int kPineCones = 9;

// Back to front.
constexpr std::array<Placement, 26> kFigures{{
    {"1f349", 55, 38, 72},             // watermelon, near the top
    {"1f352", 128, 30, 50},            // cherries
    {"apple", 298, 34, 52},            // apple
    {"1f405", 385, 40, 72},            // small tiger, top right
    {"1f34a", 26, 122, 54},            // orange at the left edge
    {"!elephant", 95, 128, 84},        // elephant
    {"apple", 215, 72, 108},           // the largest apple, top middle
    {"walking-gorilla", 282, 130, 70}, // gorilla on all fours
    {"banana", 168, 152, 58},          // bananas
    {"standing-bear", 350, 122, 104},  // bear upright, beside the grapes
    {"green-grapes", 413, 136, 58},    // green grapes
    {"apple", 16, 200, 30},            // apple
    {"!1f98c", 62, 258, 54},           // small deer
    {"pear", 392, 247, 40},            // pear
    {"1f34b", 28, 330, 46},            // lemon, bottom left
    {"rhinoceros", 97, 318, 74},       // rhinoceros
    {"1f42b", 178, 310, 76},           // camel
    {"1f406", 258, 313, 68},           // leopard
    {"walking-gorilla", 322, 300, 60}, // gorilla on all fours
    {"!rhinoceros", 404, 298, 80},     // rhinoceros
    {"banana", 150, 360, 40},
    {"1f352", 430, 220, 34},
    {"apple", 300, 372, 40},
    {"1f34a", 60, 376, 40},
    {"1f34b", 200, 380, 36},
    {"green-grapes", 420, 376, 40},
}};

} // namespace

QImage TitlePicture::paint(const CompositeFigures& figures, int scale)
{
    QImage picture(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    picture.fill(kGround);
    QPainter painter;
    Collage::begin(painter, picture, scale);
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    Foliage::leafBed(painter, QRectF(0, 0, kWidth, kHeight), 38, 150, 34, random);
    for (int i = 0; i < kPineCones; ++i)
        Foliage::pineCone(painter, QPointF(unit(random) * kWidth, unit(random) * kHeight), 30 + unit(random) * 10,
            unit(random) * 360);
    for (const Placement& placement : kFigures) {
        const QImage figure = figures.figure(placement.figure);
        const QRectF box = Collage::boxInside(figure, placement, QSize(kWidth, kHeight));
        FigureEffects::drawFigureIn(painter, figure, box);
    }
    return picture;
}
