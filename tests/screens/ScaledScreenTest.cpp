// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The windows on a scaled screen, at the scale SCREEN_SCALE the binary is built
// with (2 and 1.5; see CMakeLists.txt). Pictures come from the art drawn at twice the pixels, drawn one
// to one or scaled smoothly; bold captions stay bold; the layout in logical pixels is
// the same as at scale 1.
#include "GameFixture.h"

#include "assets/Pictures.h"
#include "core/Geometry.h"
#include "platform/ImageBox.h"
#include "platform/Label.h"
#include "platform/LabelStyle.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/Window.h"

#include <QImage>
#include <QRect>

#include <cmath>
#include <string>

namespace {

// Set before the tests' main makes the application, which reads it.
[[maybe_unused]] const bool kScaled = qputenv("QT_SCALE_FACTOR", SCREEN_SCALE);

qreal screenScale()
{
    return qApp->devicePixelRatio();
}

// The art at twice the pixels, scaled smoothly by the toolkit to `deviceSize`.
QImage art2x(assets::PictureId id, QSize deviceSize)
{
    const QPixmap art(QString::fromLatin1(assets::binding(id).resource2x));
    return art.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The part `area` (device pixels) of `image`, for comparing pixel for pixel.
QImage part(const QImage& image, QRect area)
{
    return image.copy(area).convertToFormat(QImage::Format_ARGB32);
}

QRect devicePixels(core::TwipRect box, qreal scale)
{
    return {static_cast<int>(platform::toPixels(box.left) * scale),
        static_cast<int>(platform::toPixels(box.top) * scale), static_cast<int>(platform::toPixels(box.width) * scale),
        static_cast<int>(platform::toPixels(box.height) * scale)};
}

using ScaledScreen = GameFixture;

TEST_F(ScaledScreen, TheScreenIsScaled)
{
    EXPECT_EQ(screenScale(), std::stod(SCREEN_SCALE));
}

TEST_F(ScaledScreen, TheTitleWindowDrawsItsPictureFromTheDoubledArt)
{
    forms.start();
    const QImage drawn = title()->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    ASSERT_EQ(scale, screenScale());
    EXPECT_EQ(title()->size(), QSize(446, 357)) << "the layout keeps its logical size";

    // Above the labels the window shows the picture one device pixel to one, the
    // doubled art scaled smoothly to the screen's pixels.
    const QSize pictureOnScreen = (QSizeF(450, 400) * scale).toSize();
    const QImage expected = art2x(assets::PictureId::Title, pictureOnScreen);
    const QRect aboveTheLabels(0, 0, drawn.width(), static_cast<int>(170 * scale));
    EXPECT_TRUE(part(drawn, aboveTheLabels) == part(expected, aboveTheLabels));
}

TEST_F(ScaledScreen, ThePlayWindowTakesEverySpriteFromTheDoubledArt)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {3, 1});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), QSize(686, 578)) << "the layout keeps its logical size";
    for (int kind = 0; kind < core::kSpriteKindCount; ++kind) {
        const QPixmap& sprite = form->furutu1[kind]->picture().pixmap();
        const QSize plain = QImage(QString::fromLatin1(assets::binding(assets::spritePicture(kind)).resource)).size();
        EXPECT_EQ(sprite.size(), plain * 2) << "kind " << kind;
        EXPECT_EQ(sprite.devicePixelRatio(), 2.0) << "kind " << kind;
    }
}

// At a whole scale every box's edge is a device pixel's: the pixels can be compared
// exactly. At 1.5 the boxes' edges fall between device pixels.
TEST_F(ScaledScreen, ThePlayWindowDrawsPlayfieldCatcherAndFallingSpriteFromTheDoubledArt)
{
    if (screenScale() != std::round(screenScale()))
        GTEST_SKIP() << "pixel for pixel only at a whole scale";
    screens::Form2* form = startGame(QStringLiteral("p"), {3, 1}); // a banana in lane 3
    ASSERT_NE(form, nullptr);
    form->Timer1->setEnabled(false);
    ticks(12); // well inside the playfield, above the catcher
    QCoreApplication::processEvents();
    const QImage drawn = form->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();

    const QRect car = devicePixels(core::geometry::kCatcherStart, scale);
    const QImage catcher = art2x(assets::PictureId::Catcher, car.size());
    EXPECT_TRUE(part(drawn, car) == part(catcher, catcher.rect())) << "the catcher";

    const QRect field = devicePixels(core::geometry::kPlayfieldBackground, scale);
    const QImage playfield = art2x(assets::PictureId::Playfield, field.size());
    const QRect strip(
        0, field.height() / 2 + static_cast<int>(60 * scale), field.width(), static_cast<int>(60 * scale));
    EXPECT_TRUE(part(drawn, strip) == part(playfield, strip)) << "a strip of the playfield no object crosses";

    // The banana's opaque pixels are the doubled art's, scaled to the slot.
    const QRect slot = devicePixels({form->fruit[3]->left(), form->fruit[3]->top(), 735, 735}, scale);
    const QImage banana = art2x(assets::PictureId::Banana, slot.size());
    const QImage shown = part(drawn, slot);
    int opaque = 0;
    int same = 0;
    for (int y = 0; y < banana.height(); ++y) {
        for (int x = 0; x < banana.width(); ++x) {
            if (qAlpha(banana.pixel(x, y)) == 255) {
                ++opaque;
                same += shown.pixel(x, y) == banana.pixel(x, y) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(opaque, banana.width() * banana.height() / 4);
    EXPECT_EQ(same, opaque);
}

// Dark pixels of a label, in device pixels.
int ink(platform::Label& label)
{
    const QImage image = label.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

class ScaledCaption : public ScaledScreen, public testing::WithParamInterface<float> {};

// The stand-in face has no bold of its own; its synthetic bold must thicken the
// strokes as much on a scaled screen as at scale 1 (about 1.6 times the ink), also
// for captions so large that Qt draws their glyphs as outlines.
TEST_P(ScaledCaption, BoldIsAsHeavyAsAtScaleOne)
{
    platform::Window window(u"w", {1500, 1500, 9000, 1500}, 0x00FFFFFF);
    const auto label = [&](int weight) {
        return new platform::Label(window, {0, 0, 9000, 1500}, u"只今のLv得点プレーヤー",
            platform::LabelStyle{u"ＭＳ Ｐゴシック", GetParam(), weight, false, false, std::nullopt, 0x00FFFFFF});
    };
    platform::Label* regular = label(400);
    platform::Label* bold = label(700);
    regular->hide();
    const int regularInk = ink(*regular);
    const int boldInk = ink(*bold);
    ASSERT_GT(regularInk, 0);
    EXPECT_GT(boldInk, regularInk * 1.45) << "regular " << regularInk << ", bold " << boldInk;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaledCaption, testing::Values(18.0f, 36.0f),
    [](const testing::TestParamInfo<float>& info) { return std::to_string(static_cast<int>(info.param)) + "pt"; });

// Italic in a face without italics is a synthetic slant: the top of an upright
// stroke lies right of its foot, as far as at scale 1, also for a large bold caption.
TEST_F(ScaledScreen, ALargeBoldItalicCaptionIsSlantedAsAtScaleOne)
{
    platform::Window window(u"w", {1500, 1500, 9000, 1500}, 0x00FFFFFF);
    auto* label = new platform::Label(window, {0, 0, 9000, 1500}, u"IIII",
        platform::LabelStyle{u"ＭＳ Ｐゴシック", 36, 700, true, false, std::nullopt, 0x00FFFFFF});
    const QImage image = label->grab().toImage();
    const auto firstInk = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        return -1;
    };
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (firstInk(y) >= 0) {
            bottom = y;
            if (top < 0)
                top = y;
        }
    }
    ASSERT_GT(bottom - top, 20);
    // FreeType's slant, as at scale 1: 0x366A / 0x10000 across per unit of height.
    const double slant = double(firstInk(top + 2) - firstInk(bottom - 2)) / (bottom - top - 4);
    EXPECT_NEAR(slant, 0x366A / 65536.0, 0.05);
}

} // namespace
