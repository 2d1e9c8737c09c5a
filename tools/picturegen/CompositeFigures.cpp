// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "CompositeFigures.h"

#include "Banana.h"
#include "FigureEffects.h"
#include "PosedFigures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// The drawn bodies are painted at twice the places below, so that a collage painted
// at twice the pixels still draws them from more pixels than it shows.
constexpr double kDetail = 2.0;
// The banana is rendered big enough for the largest place it takes at twice the pixels.
constexpr int kBananaWidth = 240;
constexpr int kBananaHeight = 156;

void limb(QPainter& painter, QPointF centre, double radiusX, double radiusY, double angle, const QColor& light,
    const QColor& dark)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    QRadialGradient fill(QPointF(-radiusX * 0.35, -radiusY * 0.35), std::max(radiusX, radiusY) * 1.3);
    fill.setColorAt(0.0, light);
    fill.setColorAt(1.0, dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QPointF(0, 0), radiusX, radiusY);
    painter.restore();
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A canvas for a body drawn at `width` x `height` places, kDetail pixels to a place.
QImage detailedCanvas(int width, int height)
{
    return canvas(static_cast<int>(width * kDetail), static_cast<int>(height * kDetail));
}

// Sets `painter`, open on a detailed canvas, to draw in places.
void drawInPlaces(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(kDetail, kDetail);
}

// `figure` scaled to the device pixels of `box` in `painter`, then drawn there: the
// painter's own filter would blur a large reduction.
void drawScaledInto(QPainter& painter, const QRectF& box, const QImage& figure)
{
    const double device = painter.deviceTransform().m11();
    painter.drawImage(box,
        FigureEffects::scaled(figure, static_cast<int>(std::lround(box.width() * device)),
            static_cast<int>(std::lround(box.height() * device))));
}

} // namespace

CompositeFigures::CompositeFigures(const EmojiLibrary& emoji)
    : emoji_(emoji)
{
}

QImage CompositeFigures::figure(const QString& name) const
{
    const auto cached = cache_.find(name);
    if (cached != cache_.end())
        return cached->second;
    const QImage made = make(name);
    cache_.emplace(name, made);
    return made;
}

QImage CompositeFigures::make(const QString& name) const
{
    if (name.startsWith('!'))
        return FigureEffects::mirrored(figure(name.mid(1)));
    if (name == "apple")
        return apple();
    if (name == "pear")
        return PosedFigures::pear(emoji_);
    if (name == "gorilla")
        return PosedFigures::frontGorilla(emoji_);
    if (name == "walking-gorilla")
        return walkingGorilla();
    if (name == "rhinoceros")
        return PosedFigures::rhinoceros(emoji_);
    if (name == "elephant")
        return PosedFigures::elephant(emoji_);
    if (name == "banana")
        return banana(kBananaWidth, kBananaHeight, false);
    if (name == "green-grapes")
        return greenGrapes();
    if (name == "standing-bear")
        return standingBear();
    if (name == "seated-panda")
        return seatedPanda();
    if (name == "chimpanzee")
        return chimpanzeeEating();
    return emoji_.figure(name);
}

QImage CompositeFigures::apple() const
{
    const QImage fruit = FigureEffects::mirrored(emoji_.figure("1f34e"));
    const int stalk = fruit.height() / 8;
    QImage image = canvas(fruit.width(), fruit.height() + stalk);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stalk stands in the dip at the top of the apple, behind the leaf's base.
    const double x = fruit.width() * 0.47;
    const double dip = stalk + fruit.height() * 0.16;
    QLinearGradient wood(x - 6, 0, x + 6, 0);
    wood.setColorAt(0.0, QColor(110, 70, 35));
    wood.setColorAt(1.0, QColor(50, 28, 12));
    painter.setPen(QPen(QBrush(wood), fruit.width() * 0.05, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x, dip), QPointF(x - fruit.width() * 0.05, dip - fruit.height() * 0.25));
    painter.drawImage(0, stalk, fruit);
    // A white highlight at the upper left, on the skin only.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QRadialGradient shine(QPointF(fruit.width() * 0.3, stalk + fruit.height() * 0.38), fruit.width() * 0.16);
    shine.setColorAt(0.0, QColor(255, 255, 255, 200));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(
        QPointF(fruit.width() * 0.3, stalk + fruit.height() * 0.38), fruit.width() * 0.12, fruit.width() * 0.16);
    painter.end();
    return FigureEffects::trimmed(image);
}

QImage CompositeFigures::walkingGorilla() const
{
    return FigureEffects::toned(emoji_.figure("1f98d"), QColor(70, 50, 40), 0.6);
}

QImage CompositeFigures::greenGrapes() const
{
    return FigureEffects::hueMoved(emoji_.figure("1f347"), 200, 340, 78, 0.85, 1.25);
}

QImage CompositeFigures::standingBear() const
{
    const QColor light(170, 110, 65);
    const QColor dark(75, 40, 20);
    QImage image = detailedCanvas(130, 230);
    QPainter painter(&image);
    drawInPlaces(painter);
    limb(painter, QPointF(42, 196), 20, 30, 8, light, dark); // hind legs
    limb(painter, QPointF(88, 196), 20, 30, -8, light, dark);
    limb(painter, QPointF(65, 135), 46, 62, 0, light, dark);                                // body
    limb(painter, QPointF(65, 150), 24, 34, 0, QColor(215, 165, 115), QColor(150, 95, 55)); // belly
    limb(painter, QPointF(20, 110), 15, 34, 35, light, dark);                               // forelegs raised
    limb(painter, QPointF(110, 110), 15, 34, -35, light, dark);
    limb(painter, QPointF(42, 222), 20, 8, 0, dark, QColor(45, 25, 12)); // feet
    limb(painter, QPointF(88, 222), 20, 8, 0, dark, QColor(45, 25, 12));
    const QImage head = emoji_.figure("1f43b");
    drawScaledInto(painter, QRectF(17, 0, 96, 96.0 * head.height() / head.width()), head);
    painter.end();
    return FigureEffects::trimmed(image);
}

QImage CompositeFigures::seatedPanda() const
{
    const QColor black(70, 65, 80);
    const QColor deep(15, 12, 20);
    QImage image = detailedCanvas(170, 175);
    QPainter painter(&image);
    drawInPlaces(painter);
    limb(painter, QPointF(85, 112), 58, 52, 0, QColor(255, 255, 255), QColor(200, 195, 215)); // body
    limb(painter, QPointF(85, 78), 60, 18, 0, black, deep);                                   // shoulder band
    limb(painter, QPointF(36, 110), 17, 36, 18, black, deep);                                 // forelegs
    limb(painter, QPointF(134, 110), 17, 36, -18, black, deep);
    limb(painter, QPointF(42, 152), 28, 20, -15, black, deep); // hind legs, feet forward
    limb(painter, QPointF(128, 152), 28, 20, 15, black, deep);
    const QImage head = emoji_.figure("1f43c");
    drawScaledInto(painter, QRectF(30, 0, 110, 110.0 * head.height() / head.width()), head);
    painter.end();
    return FigureEffects::trimmed(image);
}

QImage CompositeFigures::chimpanzeeEating() const
{
    const QImage monkey = PosedFigures::chimpanzee(emoji_);
    QImage image = canvas(monkey.width() + 40, monkey.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(40, 0, monkey);
    // The banana held up to the mouth, stalk end down.
    painter.translate(52, 100);
    painter.rotate(-70);
    const QImage fruit = Banana::render(110, 70);
    painter.drawImage(QPointF(-55, -35), fruit);
    painter.end();
    return FigureEffects::trimmed(image);
}

QImage CompositeFigures::banana(int width, int height, bool mirrored) const
{
    const QImage fruit = FigureEffects::trimmed(Banana::render(width, height));
    return mirrored ? FigureEffects::mirrored(fruit) : fruit;
}
