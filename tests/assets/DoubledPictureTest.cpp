// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The pictures at twice the pixels, the sprites' figures at both sizes, and the icon
// files: the facts about them that the windows, the packaging and the look rely on.
#include "PictureChecks.h"

#include "assets/Pictures.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using assets::PictureId;

constexpr int kDoubled = 2;
// Clear pixels between a sprite's figure and its picture's edge, in the picture's
// pixels at scale 1: a falling figure is never cut by the edge.
constexpr int kSpriteMargin = 2;
// A fringe reads as pale when its pixels are this much lighter than the figure's
// inside, on their darkest channel, on average.
constexpr double kPaler = 20.0;
// Pixels with alpha strictly between these count as part of an anti-aliased edge.
constexpr int kFaint = 12;
constexpr int kNearlyOpaque = 243;
constexpr double kCrispEdge = 1.5; // partly transparent pixels per pixel of outline

struct Doubled {
    PictureId id;
    const char* name;
    bool sprite;
};

const std::array<Doubled, 10> kPictures{{
    {PictureId::Title, "title", false},
    {PictureId::Apple, "apple", true},
    {PictureId::Banana, "banana", true},
    {PictureId::Pear, "pear", true},
    {PictureId::Gorilla, "gorilla", true},
    {PictureId::Rhinoceros, "rhinoceros", true},
    {PictureId::Elephant, "elephant", true},
    {PictureId::Catcher, "catcher", false},
    {PictureId::Playfield, "playfield", false},
    {PictureId::GameOver, "gameover", false},
}};

QString resource2x(const Doubled& picture)
{
    return QString::fromLatin1(assets::binding(picture.id).resource2x);
}

// One sprite picture at one of its two sizes.
struct SpriteAtScale {
    Doubled picture;
    int scale;
};

void PrintTo(const Doubled& picture, std::ostream* out)
{
    *out << picture.name;
}

void PrintTo(const SpriteAtScale& sprite, std::ostream* out)
{
    *out << sprite.picture.name << " at scale " << sprite.scale;
}

std::vector<Doubled> picturesWhere(bool sprite)
{
    std::vector<Doubled> kept;
    std::copy_if(kPictures.begin(), kPictures.end(), std::back_inserter(kept),
        [sprite](const Doubled& picture) { return picture.sprite == sprite; });
    return kept;
}

std::vector<SpriteAtScale> spritesAtBothScales()
{
    std::vector<SpriteAtScale> all;
    for (const Doubled& picture : picturesWhere(true))
        for (int scale : {1, kDoubled})
            all.push_back({picture, scale});
    return all;
}

QImage argb(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QImage pictureAt(const SpriteAtScale& sprite)
{
    return argb(sprite.scale == 1 ? QString::fromLatin1(assets::binding(sprite.picture.id).resource)
                                  : resource2x(sprite.picture));
}

bool seeThrough(const QImage& image, int x, int y)
{
    return x < 0 || y < 0 || x >= image.width() || y >= image.height() || qAlpha(image.pixel(x, y)) < 128;
}

// A pixel of the figure (at least half opaque) with a see-through pixel beside it.
bool onOutline(const QImage& image, int x, int y)
{
    return !seeThrough(image, x, y)
        && (seeThrough(image, x - 1, y) || seeThrough(image, x + 1, y) || seeThrough(image, x, y - 1)
            || seeThrough(image, x, y + 1));
}

// How wide the anti-aliased edge is: its partly transparent pixels per outline pixel.
// About 1 for an edge drawn at the picture's own size; the 64-pixel icon enlarged to
// 256 pixels has over 7.
double edgeWidth(const QImage& image)
{
    int partial = 0;
    int outline = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            partial += alpha > kFaint && alpha < kNearlyOpaque ? 1 : 0;
            outline += onOutline(image, x, y) ? 1 : 0;
        }
    }
    return outline == 0 ? 0.0 : static_cast<double>(partial) / outline;
}

std::string nameOf(const testing::TestParamInfo<Doubled>& info)
{
    return info.param.name;
}

std::string spriteNameOf(const testing::TestParamInfo<SpriteAtScale>& info)
{
    return std::string(info.param.picture.name) + (info.param.scale == 1 ? "" : "2x");
}

class DoubledPicture : public testing::TestWithParam<Doubled> {};
class DoubledSprite : public testing::TestWithParam<Doubled> {};
class DoubledOpaquePicture : public testing::TestWithParam<Doubled> {};
class SpriteFigure : public testing::TestWithParam<SpriteAtScale> {};

TEST_P(DoubledPicture, DecodesFromTheProgramAsTwiceThePixelsOfItsScaleOnePicture)
{
    const Doubled& picture = GetParam();
    const QImage single(QString::fromLatin1(assets::binding(picture.id).resource));
    const QImage doubled(resource2x(picture));
    ASSERT_FALSE(single.isNull());
    ASSERT_FALSE(doubled.isNull()) << resource2x(picture).toStdString() << " is not embedded";
    EXPECT_EQ(doubled.size(), single.size() * kDoubled);
    // Qt takes the "@2x" name to mean art for twice the pixel density.
    EXPECT_EQ(doubled.devicePixelRatio(), kDoubled);
}

TEST_P(DoubledSprite, IsSeeThroughAtEveryCornerAndOpaqueAtTheFiguresCentre)
{
    expectSeeThroughCornersAndOpaqueCentre(QImage(resource2x(GetParam())));
}

TEST_P(DoubledOpaquePicture, HasNoTransparentPixel)
{
    const QImage image(resource2x(GetParam()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(seeThroughPixels(image), 0);
}

TEST_P(SpriteFigure, KeepsAClearMarginToEveryEdgeOfItsPicture)
{
    const SpriteAtScale& sprite = GetParam();
    const QImage image = pictureAt(sprite);
    ASSERT_FALSE(image.isNull());
    const int margin = kSpriteMargin * sprite.scale;
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, 0) << "no figure";
    EXPECT_GE(left, margin);
    EXPECT_GE(top, margin);
    EXPECT_GE(image.width() - 1 - right, margin);
    EXPECT_GE(image.height() - 1 - bottom, margin);
}

TEST_P(SpriteFigure, IsRingedByAFringePalerThanItsInside)
{
    const QImage image = pictureAt(GetParam());
    ASSERT_FALSE(image.isNull());
    double outline = 0;
    double inside = 0;
    int outlinePixels = 0;
    int insidePixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seeThrough(image, x, y))
                continue;
            const QRgb pixel = image.pixel(x, y);
            const int darkest = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            if (onOutline(image, x, y)) {
                outline += darkest;
                ++outlinePixels;
            } else {
                inside += darkest;
                ++insidePixels;
            }
        }
    }
    ASSERT_GT(outlinePixels, 0);
    ASSERT_GT(insidePixels, 0);
    EXPECT_GT(outline / outlinePixels, inside / insidePixels + kPaler);
}

INSTANTIATE_TEST_SUITE_P(PictureSet, DoubledPicture, testing::ValuesIn(kPictures), nameOf);
INSTANTIATE_TEST_SUITE_P(PictureSet, DoubledSprite, testing::ValuesIn(picturesWhere(true)), nameOf);
INSTANTIATE_TEST_SUITE_P(PictureSet, DoubledOpaquePicture, testing::ValuesIn(picturesWhere(false)), nameOf);
INSTANTIATE_TEST_SUITE_P(PictureSet, SpriteFigure, testing::ValuesIn(spritesAtBothScales()), spriteNameOf);

// The icon files, embedded for the windows and installed for the desktop.
class IconFile : public testing::TestWithParam<int> {};

QString iconPath(int size)
{
    return QString(":/icons/icon-%1.png").arg(size);
}

TEST_P(IconFile, IsASquarePngWithAlphaAroundTheApple)
{
    const int size = GetParam();
    QImageReader reader(iconPath(size));
    EXPECT_EQ(reader.format(), "png");
    const QImage icon = reader.read();
    ASSERT_FALSE(icon.isNull()) << iconPath(size).toStdString() << ": " << reader.errorString().toStdString();
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
    const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(pixels.pixel(size - 1, size - 1)), 0);
    EXPECT_EQ(qAlpha(pixels.pixel(size / 2, size / 2)), 255);
}

INSTANTIATE_TEST_SUITE_P(IconSet, IconFile, testing::Values(KUWANTERA_ICON_SIZES),
    [](const testing::TestParamInfo<int>& info) { return "size" + std::to_string(info.param); });

TEST(IconSet, DrawsTheLargeIconsWithAnEdgeAboutAPixelWide)
{
    for (int size : {128, 256}) {
        const QImage icon = argb(iconPath(size));
        ASSERT_FALSE(icon.isNull()) << size;
        EXPECT_LE(edgeWidth(icon), kCrispEdge) << "the " << size << "-pixel icon's edge is blurred";
    }
}

} // namespace
