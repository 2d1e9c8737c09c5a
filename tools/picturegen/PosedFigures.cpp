// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "PosedFigures.h"

#include "FigureEffects.h"
#include "LitTube.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Places below are in the pixels of the package's 256 x 256 pictures.

constexpr QRect kPearLeafArea{16, 16, 100, 48}; // the pear's own leaf, lying to the left
constexpr int kPearLeafOnlyLeftOf = 72;         // left of this no fruit lies under the leaf
constexpr QPointF kPearStemFoot{103, 41};       // where the stem leaves the fruit
constexpr QPointF kPearStemTip{97, 16};
constexpr double kPearStemWidth = 8;
constexpr double kPearLeafScale = 0.72;
constexpr double kPearLeafTurn = -62; // degrees: from lying to the right, to standing up
constexpr int kPearHeadroom = 48;     // room above the fruit for the stem and leaf

// The gorilla's coat and its bare face, hands and chest, from dark to light, and the
// brightness range of the orangutan's coat and skin that each ramp spans.
constexpr QColor kCoatDark{18, 14, 12};
constexpr QColor kCoatLight{84, 68, 60};
constexpr double kCoatFrom = 0.35;
constexpr double kCoatTo = 0.85;
constexpr QColor kSkinDark{18, 18, 22};
constexpr QColor kSkinLight{100, 95, 104};
constexpr double kSkinFrom = 0.1;
constexpr double kSkinTo = 0.6;

constexpr QRect kElephantTuskArea{20, 148, 46, 30};
constexpr int kTuskShadowWidth = 2; // pixels round the old tusk that hold its shadow
constexpr int kHealingRounds = 400;
constexpr QRect kElephantEarArea{78, 56, 76, 72};
// The far ear: the near ear turned over, smaller and in shade, peeking out beyond the
// face as it does when the head is turned three-quarters towards the viewer. Its
// top-left corner's place and its scale.
constexpr QPointF kFarEarAt{-8, 60};
constexpr double kFarEarScale = 0.62;
constexpr double kFarEarShade = 0.8;
constexpr QColor kElephantTone{120, 102, 90};
constexpr double kElephantToneAmount = 0.6;
constexpr int kTuskSupersampling = 4;

// A tusk or a horn: a quadratic curve from its root to its tip, its half thickness
// and colour at each end.
struct Tapered {
    QPointF root;
    QPointF bend;
    QPointF tip;
    double rootRadius;
    double tipRadius;
    QColor rootColour;
    QColor tipColour;
};

// Both come out from under the cheek: the near one curves down on this side of the
// trunk, the far one out from behind the trunk on its other side, smaller and in shade.
constexpr Tapered kNearTusk{{64, 155}, {62, 192}, {44, 187}, 7.0, 3.5, {222, 212, 196}, {252, 248, 238}};
constexpr Tapered kFarTusk{{34, 160}, {10, 182}, {3, 167}, 5.5, 3.0, {200, 192, 180}, {232, 226, 214}};

// The rhinoceros's second horn, behind the first on the snout, bending back; its root
// hidden in the head.
constexpr Tapered kSecondHorn{{40, 127}, {36, 112}, {42, 102}, 6.0, 1.2, {150, 148, 156}, {214, 212, 220}};

// Where the monkey's tail leaves its rump: a cut down this column between these rows
// parts the tail from the body.
constexpr int kTailCutColumn = 201;
constexpr int kTailRootTop = 184;
constexpr int kTailRootBottom = 216;
constexpr QPoint kMonkeyBody{140, 160}; // a pixel of its body

double smoothStep(double low, double high, double value)
{
    const double t = std::clamp((value - low) / (high - low), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

QColor ramp(const QColor& from, const QColor& to, double t)
{
    const auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

QColor straight(QRgb premultiplied)
{
    return QColor::fromRgba(qUnpremultiply(premultiplied));
}

QRgb scaledPixel(QRgb premultiplied, double share)
{
    const auto channel = [share](int value) { return static_cast<int>(std::lround(value * share)); };
    return qRgba(channel(qRed(premultiplied)), channel(qGreen(premultiplied)), channel(qBlue(premultiplied)),
        channel(qAlpha(premultiplied)));
}

QImage emptyLike(const QImage& image)
{
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    return result;
}

// Splits `figure` in two inside `area`: the part whose pixels have `share` 1 goes to
// the returned picture and leaves the figure, with soft shares split between them.
QImage splitOff(QImage& figure, const QRect& area, const std::function<double(int, int, const QColor&)>& share)
{
    QImage part = emptyLike(figure);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* in = reinterpret_cast<QRgb*>(figure.scanLine(y));
        auto* out = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(in[x]) == 0)
                continue;
            const double taken = share(x, y, straight(in[x]));
            out[x] = scaledPixel(in[x], taken);
            in[x] = scaledPixel(in[x], 1.0 - taken);
        }
    }
    return part;
}

// Repaints the pixels of `area` that `taken` covered (and `widen` pixels round them)
// with colours diffused in from the figure around them, as if the part had never lain
// there; each pixel keeps its opacity, so the figure's outline stays.
void heal(QImage& figure, const QImage& taken, const QRect& area, int widen)
{
    const QRect region = area.adjusted(-widen, -widen, widen, widen);
    const int width = region.width();
    const int height = region.height();
    const auto at = [width, &region](int x, int y) {
        return static_cast<std::size_t>((y - region.top()) * width + (x - region.left()));
    };
    std::vector<bool> hole(static_cast<std::size_t>(width * height), false);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(taken.pixel(x, y)) > 25)
                for (int dy = -widen; dy <= widen; ++dy)
                    for (int dx = -widen; dx <= widen; ++dx)
                        hole[at(x + dx, y + dy)] = true;
    // In straight colours, each hole pixel settles to the average of its four
    // neighbours that the figure covers.
    std::vector<std::array<double, 3>> colour(hole.size());
    std::vector<int> alpha(hole.size());
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = straight(figure.pixel(x, y));
            colour[at(x, y)] = {c.redF(), c.greenF(), c.blueF()};
            alpha[at(x, y)] = qAlpha(figure.pixel(x, y)) + qAlpha(taken.pixel(x, y));
        }
    }
    for (int round = 0; round < kHealingRounds; ++round) {
        for (int y = region.top() + 1; y < region.bottom(); ++y) {
            for (int x = region.left() + 1; x < region.right(); ++x) {
                if (!hole[at(x, y)])
                    continue;
                std::array<double, 3> sum{};
                int count = 0;
                for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                    const std::size_t n = at(x + dx, y + dy);
                    if (alpha[n] < 128)
                        continue;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += colour[n][c];
                    ++count;
                }
                if (count > 0)
                    for (int c = 0; c < 3; ++c)
                        colour[at(x, y)][c] = sum[c] / count;
            }
        }
    }
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (!hole[at(x, y)])
                continue;
            const std::size_t i = at(x, y);
            const int opacity = std::min(255, alpha[i]);
            const auto channel = [opacity](double value) {
                return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * opacity));
            };
            figure.setPixel(x, y, qRgba(channel(colour[i][0]), channel(colour[i][1]), channel(colour[i][2]), opacity));
        }
    }
}

// Every colour darkened to `value` of itself, alpha kept.
QImage shaded(const QImage& part, double value)
{
    QImage result = part.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const auto channel = [value](int c) { return static_cast<int>(std::lround(c * value)); };
            line[x] = qRgba(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])), qAlpha(line[x]));
        }
    }
    return result;
}

// Keeps only the pixels of `figure` joined to `inside` (and the faint edge pixels
// round them), where the pixels of `cut` count as a gap.
void keepJoinedTo(QImage& figure, QPoint inside, const std::function<bool(int, int)>& cut)
{
    const int width = figure.width();
    const int height = figure.height();
    std::vector<bool> joined(static_cast<std::size_t>(width * height), false);
    std::vector<QPoint> open{inside};
    joined[static_cast<std::size_t>(inside.y() * width + inside.x())] = true;
    while (!open.empty()) {
        const QPoint here = open.back();
        open.pop_back();
        for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            const int x = here.x() + dx;
            const int y = here.y() + dy;
            if (x < 0 || y < 0 || x >= width || y >= height || cut(x, y) || qAlpha(figure.pixel(x, y)) == 0)
                continue;
            const std::size_t at = static_cast<std::size_t>(y * width + x);
            if (!joined[at]) {
                joined[at] = true;
                open.push_back({x, y});
            }
        }
    }
    const auto nearJoined = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && y + dy >= 0 && x + dx < width && y + dy < height
                    && joined[static_cast<std::size_t>((y + dy) * width + x + dx)] && !cut(x, y))
                    return true;
        return false;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!nearJoined(x, y))
                figure.setPixel(x, y, qRgba(0, 0, 0, 0));
}

// A tusk or horn rendered as a lit tube in a picture of its own, with the place of that
// picture's top-left corner in the figure's pixels.
std::pair<QImage, QPoint> rendered(const Tapered& part)
{
    const QRectF bounds = QRectF(part.root, part.tip).normalized().united(QRectF(part.bend, QSizeF(1, 1)));
    const int margin = static_cast<int>(std::ceil(part.rootRadius)) + 2;
    const QRect box = bounds.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    const QPointF origin = box.topLeft();
    const LitTube::Shape shape{
        [part, origin](double t) {
            const double u = 1.0 - t;
            return part.root * (u * u) + part.bend * (2 * u * t) + part.tip * (t * t) - origin;
        },
        [part](double t) { return part.rootRadius + (part.tipRadius - part.rootRadius) * t; },
        [part](double t) {
            const auto channel
                = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
            return QColor(channel(part.rootColour.red(), part.tipColour.red()),
                channel(part.rootColour.green(), part.tipColour.green()),
                channel(part.rootColour.blue(), part.tipColour.blue()));
        },
    };
    return {LitTube::render(box.size(), shape, kTuskSupersampling), box.topLeft()};
}

// Draws `part` (cut from a full picture, so in that picture's places) with the point
// `pivot` of it moved to `to`, scaled and turned about that point.
void drawMoved(QPainter& painter, const QImage& part, QPointF pivot, QPointF to, double scale, double degrees)
{
    painter.save();
    painter.translate(to);
    painter.rotate(degrees);
    painter.scale(scale, scale);
    painter.translate(-pivot);
    painter.drawImage(0, 0, part);
    painter.restore();
}

} // namespace

QImage PosedFigures::pear(const EmojiLibrary& emoji)
{
    QImage fruit = emoji.untrimmed("1f350");
    // The leaf is a cooler green than the fruit's yellow-green; left of the fruit's
    // outline everything in its area belongs to it.
    const QImage leaf = splitOff(fruit, kPearLeafArea, [](int x, int, const QColor& colour) {
        return x < kPearLeafOnlyLeftOf ? 1.0 : smoothStep(67, 71, colour.hsvHue());
    });
    // Turned end for end the leaf's stalk comes first and its lit side stays on top;
    // then it is stood up at the stem's foot.
    const QImage standing = FigureEffects::mirrored(leaf);
    const QPointF stalk(fruit.width() - 1 - kPearStemFoot.x(), kPearStemFoot.y() - 2);

    QImage image(fruit.width(), fruit.height() + kPearHeadroom, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(0, kPearHeadroom);
    drawMoved(painter, standing, stalk, kPearStemFoot + QPointF(3, 2), kPearLeafScale, kPearLeafTurn);
    // A short brown stem, lit from the left like the fruit, its foot hidden in the fruit.
    QLinearGradient wood(kPearStemFoot.x() - kPearStemWidth, 0, kPearStemFoot.x() + kPearStemWidth, 0);
    wood.setColorAt(0.0, QColor(150, 100, 50));
    wood.setColorAt(0.5, QColor(110, 68, 30));
    wood.setColorAt(1.0, QColor(60, 35, 15));
    painter.setPen(QPen(QBrush(wood), kPearStemWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(kPearStemFoot + QPointF(0, 8), kPearStemTip);
    painter.drawImage(0, 0, fruit);
    painter.end();
    return FigureEffects::trimmed(image);
}

QImage PosedFigures::frontGorilla(const EmojiLibrary& emoji)
{
    QImage ape = emoji.figure("1f9a7");
    // Each pixel's colour is taken from a ramp by its brightness, so the shading stays
    // and near-grey pixels, whose hue is unsteady, come out as smooth as the rest.
    for (int y = 0; y < ape.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(ape.scanLine(y));
        for (int x = 0; x < ape.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            const QColor colour = straight(line[x]);
            const double brightness = (0.3 * colour.redF() + 0.59 * colour.greenF() + 0.11 * colour.blueF());
            const bool orange = colour.hsvHue() >= 0 && colour.hsvHue() < 60;
            const double coat = orange ? smoothStep(0.25, 0.45, colour.hsvSaturationF()) : 0.0;
            const QColor fur = ramp(kCoatDark, kCoatLight, smoothStep(kCoatFrom, kCoatTo, brightness));
            const QColor skin = ramp(kSkinDark, kSkinLight, smoothStep(kSkinFrom, kSkinTo, brightness));
            const QColor mixed = ramp(skin, fur, coat);
            line[x] = qPremultiply(qRgba(mixed.red(), mixed.green(), mixed.blue(), qAlpha(line[x])));
        }
    }
    return ape;
}

QImage PosedFigures::rhinoceros(const EmojiLibrary& emoji)
{
    const QImage rhino = emoji.untrimmed("1f98f");
    const auto [horn, hornAt] = rendered(kSecondHorn);
    QImage image = emptyLike(rhino);
    QPainter painter(&image);
    painter.drawImage(hornAt, horn);
    painter.drawImage(0, 0, rhino);
    painter.end();
    return FigureEffects::trimmed(image);
}

QImage PosedFigures::chimpanzee(const EmojiLibrary& emoji)
{
    QImage monkey = emoji.untrimmed("1f412");
    const QRect whole = FigureEffects::opaqueBounds(monkey);
    keepJoinedTo(monkey, kMonkeyBody,
        [](int x, int y) { return x == kTailCutColumn && y >= kTailRootTop && y <= kTailRootBottom; });
    return monkey.copy(whole);
}

QImage PosedFigures::elephant(const EmojiLibrary& emoji)
{
    QImage body = emoji.untrimmed("1f418");
    QImage nearEar = body.copy();
    nearEar = splitOff(nearEar, kElephantEarArea, [](int, int, const QColor& colour) {
        return smoothStep(205, 218, colour.value());
    }).copy(kElephantEarArea);
    // The set's one tusk lies across the trunk; it is taken off and the trunk and
    // cheek under it repainted, then two tusks are set either side of the trunk.
    const QImage oldTusk = splitOff(
        body, kElephantTuskArea, [](int, int, const QColor& colour) { return smoothStep(203, 215, colour.value()); });
    heal(body, oldTusk, kElephantTuskArea, kTuskShadowWidth);
    body = FigureEffects::toned(body, kElephantTone, kElephantToneAmount);
    const QImage farEar = shaded(
        FigureEffects::mirrored(FigureEffects::toned(nearEar, kElephantTone, kElephantToneAmount)), kFarEarShade);

    const auto [near, nearAt] = rendered(kNearTusk);
    const auto [far, farAt] = rendered(kFarTusk);
    // Room on the left for the far tusk's tip and the far ear.
    const int room = static_cast<int>(std::ceil(std::max({0.0, -static_cast<double>(farAt.x()), -kFarEarAt.x()})));
    QImage image(body.width() + room, body.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(room, 0);
    painter.drawImage(QRectF(kFarEarAt, QSizeF(farEar.size()) * kFarEarScale), farEar);
    painter.drawImage(farAt, far);
    painter.drawImage(nearAt, near);
    painter.drawImage(0, 0, body);
    painter.end();
    return FigureEffects::trimmed(image);
}
