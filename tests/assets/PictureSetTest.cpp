// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The ten embedded pictures: each decodes from the program itself to its stated size,
// and its stored bytes have the format facts the screens and the decoder rely on.
#include "GifStructure.h"
#include "JpegStructure.h"
#include "PictureChecks.h"

#include "assets/Pictures.h"
#include "core/SpriteKind.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using assets::PictureId;

// A table of ten pictures, with the facts stated for each, is the expectation side of the
// parameterised tests. Predicates split the table into GIF or JPEG and into sprite or opaque, so a
// picture runs in three suites: the common one and one from each split. Tests on the format read
// the raw bytes through GifStructure or JpegStructure, while tests on size and pixels let Qt
// decode the same resource. The PictureTable tests at the end need no decoding and check the
// program's own table of bindings.
enum class Format { Gif, Jpeg };

// Lies outside the palette range 0 to 255, so index 0 stays usable as a real transparent index.
constexpr int kNoTransparency = -1;
constexpr int kGifTableSize = 256;
constexpr int kBaselineFrame = 0xc0;
constexpr int kDotsPerInchUnits = 1;
constexpr int kDotsPerInch = 96;

// One row of expectations. The name is more than a label: it is also the stem of the resource
// path, so "apple" with Format::Gif must be bound to ":/pictures/apple.gif".
struct StatedPicture {
    PictureId id;
    const char* name;
    Format format;
    int width;
    int height;
    // Palette index from 0 to 255, or kNoTransparency. This field alone decides whether the
    // picture counts as a sprite or as opaque.
    int transparentIndex;
    // Compared with palette entries, and only for sprites; the 0 in the other rows is never read.
    // qRgb sets alpha to 255, so the palette entries must carry full alpha too for the comparison
    // to hold.
    QRgb transparentColour;
};

const std::array<StatedPicture, 10> kStatedPictures{{
    {PictureId::Title, "title", Format::Gif, 450, 400, kNoTransparency, 0},
    {PictureId::Apple, "apple", Format::Gif, 64, 68, 253, qRgb(255, 255, 255)},
    {PictureId::Banana, "banana", Format::Gif, 73, 47, 255, qRgb(255, 255, 255)},
    {PictureId::Pear, "pear", Format::Gif, 49, 71, 254, qRgb(255, 255, 255)},
    {PictureId::Gorilla, "gorilla", Format::Gif, 57, 102, 253, qRgb(254, 254, 254)},
    {PictureId::Rhinoceros, "rhinoceros", Format::Gif, 104, 69, 253, qRgb(254, 254, 254)},
    {PictureId::Elephant, "elephant", Format::Gif, 81, 97, 255, qRgb(254, 254, 254)},
    {PictureId::Catcher, "catcher", Format::Jpeg, 224, 95, kNoTransparency, 0},
    {PictureId::Playfield, "playfield", Format::Jpeg, 370, 500, kNoTransparency, 0},
    {PictureId::GameOver, "gameover", Format::Gif, 450, 400, kNoTransparency, 0},
}};

// Test names and failure messages show the picture's name, not its bytes.
void PrintTo(const StatedPicture& picture, std::ostream* out)
{
    *out << picture.name;
}

// Copies the matching rows in table order. The filter is a plain function pointer, so a lambda
// passed here cannot capture anything.
std::vector<StatedPicture> picturesWhere(bool (*keep)(const StatedPicture&))
{
    std::vector<StatedPicture> kept;
    std::copy_if(kStatedPictures.begin(), kStatedPictures.end(), std::back_inserter(kept), keep);
    return kept;
}

bool isGif(const StatedPicture& picture)
{
    return picture.format == Format::Gif;
}
bool isJpeg(const StatedPicture& picture)
{
    return picture.format == Format::Jpeg;
}
// Guards the palette lookups in the sprite tests: a row with -1 let through here would become a
// huge index once cast to std::size_t.
bool isSprite(const StatedPicture& picture)
{
    return picture.transparentIndex != kNoTransparency;
}
// Exact opposite of isSprite, so each row lands in one of the two suites and never in both.
bool isOpaque(const StatedPicture& picture)
{
    return picture.transparentIndex == kNoTransparency;
}

// The undecoded file contents, for the structure parsers. A resource that cannot be opened gives
// an empty array rather than an error.
QByteArray storedBytes(PictureId id)
{
    QFile file(QString::fromLatin1(assets::binding(id).resource));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Qt's own decoding of the resource. A failed load gives a null image, so callers have to check
// for that before they trust sizes or pixel counts.
QImage decoded(PictureId id)
{
    return QImage(QString::fromLatin1(assets::binding(id).resource));
}

// GoogleTest accepts only letters, digits and underscores here and wants each name once per suite,
// so a new row needs a unique name of that form.
std::string nameOf(const testing::TestParamInfo<StatedPicture>& info)
{
    return info.param.name;
}

class EveryPicture : public testing::TestWithParam<StatedPicture> {};
class GifPicture : public testing::TestWithParam<StatedPicture> {};
class JpegPicture : public testing::TestWithParam<StatedPicture> {};
class SpritePicture : public testing::TestWithParam<StatedPicture> {};
class OpaquePicture : public testing::TestWithParam<StatedPicture> {};

TEST_P(EveryPicture, DecodesFromTheProgramItselfToItsStatedSize)
{
    const StatedPicture& stated = GetParam();
    const QString path = QString::fromLatin1(assets::binding(stated.id).resource);
    // The ":/" prefix makes Qt read from the compiled-in resources. A plain path could load from
    // disk and pass on a machine that happens to have the file.
    ASSERT_TRUE(path.startsWith(QLatin1String(":/"))) << "not embedded: " << path.toStdString();
    const QImage image = decoded(stated.id);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), stated.width);
    EXPECT_EQ(image.height(), stated.height);
}

TEST_P(GifPicture, IsOneUninterlacedGif89aImageWithAFull256ColourGlobalTable)
{
    const StatedPicture& stated = GetParam();
    const GifStructure gif = GifStructure::parse(storedBytes(stated.id));
    ASSERT_TRUE(gif.complete);
    EXPECT_EQ(gif.version, "GIF89a");
    EXPECT_EQ(gif.width, stated.width);
    EXPECT_EQ(gif.height, stated.height);
    EXPECT_TRUE(gif.globalTable);
    EXPECT_EQ(gif.globalTableSize, kGifTableSize);
    // Has to stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(gif.images.size(), 1u);
    const GifStructure::Image& image = gif.images.front();
    EXPECT_EQ(image.left, 0);
    EXPECT_EQ(image.top, 0);
    EXPECT_EQ(image.width, stated.width);
    EXPECT_EQ(image.height, stated.height);
    EXPECT_FALSE(image.localTable);
    EXPECT_FALSE(image.interlaced);
    EXPECT_EQ(gif.controlCount, 1);
    EXPECT_TRUE(image.control.has_value()) << "the graphic control extension must stand before the image";
}

TEST_P(JpegPicture, IsBaselineJfifWithHalfResolutionColourAt96Dpi)
{
    const StatedPicture& stated = GetParam();
    const JpegStructure jpeg = JpegStructure::parse(storedBytes(stated.id));
    ASSERT_TRUE(jpeg.startOfImage);
    EXPECT_TRUE(jpeg.jfif);
    EXPECT_EQ(jpeg.densityUnits, kDotsPerInchUnits);
    EXPECT_EQ(jpeg.xDensity, kDotsPerInch);
    EXPECT_EQ(jpeg.yDensity, kDotsPerInch);
    // The list holds every SOFn marker met, so comparing it whole rejects a second frame as well
    // as a frame that is not baseline.
    EXPECT_EQ(jpeg.frameMarkers, std::vector<int>{kBaselineFrame});
    EXPECT_EQ(jpeg.precision, 8);
    EXPECT_EQ(jpeg.width, stated.width);
    EXPECT_EQ(jpeg.height, stated.height);
    // Fatal, since the lines below index components 0 to 2.
    ASSERT_EQ(jpeg.components.size(), 3u);
    // Sampling 2x2 here against 1x1 for the other two halves the colour resolution both ways: a
    // 224 by 95 picture stores 112 by 48 colour samples, the odd height rounding up.
    EXPECT_EQ(jpeg.components[0].horizontalSampling, 2);
    EXPECT_EQ(jpeg.components[0].verticalSampling, 2);
    for (std::size_t chroma : {1u, 2u}) {
        EXPECT_EQ(jpeg.components[chroma].horizontalSampling, 1) << "component " << chroma;
        EXPECT_EQ(jpeg.components[chroma].verticalSampling, 1) << "component " << chroma;
    }
}

TEST_P(SpritePicture, NamesItsTransparentIndexWhoseColourNoOtherEntryRepeats)
{
    const StatedPicture& stated = GetParam();
    const GifStructure gif = GifStructure::parse(storedBytes(stated.id));
    ASSERT_EQ(gif.images.size(), 1u);
    ASSERT_TRUE(gif.images.front().control.has_value());
    const GifStructure::Control& control = *gif.images.front().control;
    EXPECT_TRUE(control.transparentFlag);
    EXPECT_EQ(control.transparentIndex, stated.transparentIndex);
    // Fatal, as both the lookup and the loop below index up to 255.
    ASSERT_EQ(gif.palette.size(), static_cast<std::size_t>(kGifTableSize));
    EXPECT_EQ(gif.palette[static_cast<std::size_t>(stated.transparentIndex)], stated.transparentColour);
    // For the apple, entry 253 is skipped and the other 255 must differ from white. With a repeat,
    // the colour alone would no longer tell a transparent pixel from an opaque one.
    for (int index = 0; index < kGifTableSize; ++index) {
        if (index != stated.transparentIndex) {
            EXPECT_NE(gif.palette[static_cast<std::size_t>(index)], stated.transparentColour)
                << "entry " << index << " repeats the transparent colour";
        }
    }
}

TEST_P(SpritePicture, IsSeeThroughAtEveryCornerAndOpaqueAtTheFiguresCentre)
{
    // For the 64 by 68 apple the helper reads the corners (0,0), (63,0), (0,67) and (63,67), and
    // the centre at (32,34).
    expectSeeThroughCornersAndOpaqueCentre(decoded(GetParam().id));
}

TEST_P(OpaquePicture, HasNoTransparentPixel)
{
    const StatedPicture& stated = GetParam();
    // Only a GIF has a graphic control to inspect. It must be present even in an opaque GIF, with
    // its transparent flag off.
    if (stated.format == Format::Gif) {
        const GifStructure gif = GifStructure::parse(storedBytes(stated.id));
        ASSERT_EQ(gif.images.size(), 1u);
        ASSERT_TRUE(gif.images.front().control.has_value());
        EXPECT_FALSE(gif.images.front().control->transparentFlag);
    }
    const QImage image = decoded(stated.id);
    // Needed before the count: a null image has no pixels, so seeThroughPixels would return 0 and
    // the test would pass.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(seeThroughPixels(image), 0);
}

INSTANTIATE_TEST_SUITE_P(PictureSet, EveryPicture, testing::ValuesIn(kStatedPictures), nameOf);
INSTANTIATE_TEST_SUITE_P(PictureSet, GifPicture, testing::ValuesIn(picturesWhere(isGif)), nameOf);
INSTANTIATE_TEST_SUITE_P(PictureSet, JpegPicture, testing::ValuesIn(picturesWhere(isJpeg)), nameOf);
INSTANTIATE_TEST_SUITE_P(PictureSet, SpritePicture, testing::ValuesIn(picturesWhere(isSprite)), nameOf);
INSTANTIATE_TEST_SUITE_P(PictureSet, OpaquePicture, testing::ValuesIn(picturesWhere(isOpaque)), nameOf);

TEST(PictureTable, GivesEachSpriteKindThePictureOfItsFigure)
{
    // The position is the sprite kind, so the order matters: kind 3 must lead to
    // ":/pictures/gorilla.gif".
    const std::array<std::string, core::kSpriteKindCount> figures{
        "apple", "banana", "pear", "gorilla", "rhinoceros", "elephant"};
    for (int kind = 0; kind < core::kSpriteKindCount; ++kind) {
        const std::string resource = assets::binding(assets::spritePicture(kind)).resource;
        EXPECT_EQ(resource, ":/pictures/" + figures[static_cast<std::size_t>(kind)] + ".gif") << "kind " << kind;
    }
}

TEST(PictureTable, StretchesEveryPictureOfThePlayWindowAndNoOther)
{
    const auto ofOtherWindows = [](PictureId id) { return id == PictureId::Title || id == PictureId::GameOver; };
    // Walks the program's table, not the stated one, so a row added there is held to this rule at
    // once.
    for (const assets::PictureBinding& binding : assets::kPictureTable)
        EXPECT_EQ(binding.stretch, !ofOtherWindows(binding.id)) << binding.resource;
}

TEST(PictureTable, BindsEveryPictureOnceWithItsOwnResource)
{
    for (const StatedPicture& stated : kStatedPictures) {
        // Counting, rather than finding the first match, catches a duplicated row as well as an
        // absent one.
        const auto count = std::count_if(assets::kPictureTable.begin(), assets::kPictureTable.end(),
            [&stated](const assets::PictureBinding& row) { return row.id == stated.id; });
        EXPECT_EQ(count, 1) << stated.name;
        const std::string suffix = stated.format == Format::Gif ? ".gif" : ".jpg";
        // The std::string on the right makes this a comparison of text, not of pointers.
        EXPECT_EQ(assets::binding(stated.id).resource, ":/pictures/" + std::string(stated.name) + suffix);
    }
}

} // namespace
