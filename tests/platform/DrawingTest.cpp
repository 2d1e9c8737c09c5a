// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// What the window and its controls put on the screen: places, sizes, colours and the
// drawing order, read back from the drawn client area.
#include "PlatformTest.h"
#include "TestPictures.h"

#include "platform/ImageBox.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/Twips.h"

#include <QPalette>

#include <optional>

namespace {

using platform::toTwips;

constexpr platform::Colour kBack = 0x00FF8040; // blue FF, green 80, red 40
const QColor kBackQt(0x40, 0x80, 0xFF);
const QColor kPictureRed(200, 0, 0);
const QColor kStripeGreen(0, 200, 0);
const QColor kBlue(0, 0, 255);
const QColor kMagenta(255, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// A box of whole pixels, in twips.
core::TwipRect pixels(int left, int top, int width, int height)
{
    return {toTwips(left), toTwips(top), toTwips(width), toTwips(height)};
}

platform::LabelStyle plainFont(std::optional<platform::Colour> back = std::nullopt)
{
    return platform::LabelStyle{u"ＭＳ Ｐゴシック", 9, 400, false, false, std::nullopt, back};
}

class DrawingTest : public PlatformTest {
protected:
    static QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
};

TEST_F(DrawingTest, ColoursArriveRedInTheLowByte)
{
    EXPECT_EQ(platform::toQColor(kBack), kBackQt);
    EXPECT_EQ(platform::toQColor(0x000000FF), QColor(Qt::red));
    EXPECT_EQ(platform::toQColor(0x00FF0000), QColor(Qt::blue));
}

TEST_F(DrawingTest, WindowPictureIsDrawnUnscaledAndTheBackColourShowsBeyondIt)
{
    // 50 x 20 pixels, a green stripe at its right: wider than the 40 x 30 client area.
    QImage image(50, 20, QImage::Format_ARGB32);
    image.fill(kPictureRed);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 45; x < 50; ++x)
            image.setPixelColor(x, y, kStripeGreen);

    auto* window = new TestWindow(pixels(100, 100, 40, 30), kBack);
    window->setPicture(platform::Picture(QPixmap::fromImage(image)));
    window->present();

    QImage client = drawn(*window);
    ASSERT_EQ(client.size(), QSize(40, 30));
    EXPECT_EQ(at(client, 0, 0), kPictureRed);
    EXPECT_EQ(at(client, 39, 19), kPictureRed) << "cut off at the client edge, not scaled to it";
    EXPECT_EQ(at(client, 39, 20), kBackQt);

    window->resize(60, 30);
    client = drawn(*window);
    EXPECT_EQ(at(client, 46, 5), kStripeGreen);
    EXPECT_EQ(at(client, 55, 5), kBackQt) << "right of the picture";
    EXPECT_EQ(at(client, 5, 25), kBackQt) << "below the picture";
}

TEST_F(DrawingTest, WindowWithoutBackColourTakesTheToolkitWindowColour)
{
    auto* window = new TestWindow(pixels(100, 100, 20, 20));
    window->present();
    EXPECT_EQ(at(drawn(*window), 10, 10), QApplication::palette().color(QPalette::Window));
}

TEST_F(DrawingTest, StretchedPictureFillsItsBoxExactly)
{
    auto* window = new TestWindow(pixels(100, 100, 40, 30), kBack);
    new platform::ImageBox(*window, pixels(5, 4, 17, 9), true, testpictures::solid(2, 2, kBlue));
    window->present();

    const QImage client = drawn(*window);
    EXPECT_EQ(at(client, 5, 4), kBlue);
    EXPECT_EQ(at(client, 21, 12), kBlue);
    EXPECT_EQ(at(client, 22, 8), kBackQt);
    EXPECT_EQ(at(client, 10, 13), kBackQt);
    EXPECT_EQ(at(client, 4, 8), kBackQt);
}

TEST_F(DrawingTest, TransparentPixelsShowWhatLiesBehindAtAnyScale)
{
    auto* window = new TestWindow(pixels(100, 100, 60, 30), kBack);
    // Unscaled sprite over the window; scaled sprite over another box.
    new platform::ImageBox(*window, pixels(2, 2, 40, 40), false, testpictures::ringWithTransparentMiddle(kRed));
    new platform::ImageBox(*window, pixels(30, 3, 24, 24), true, testpictures::ringWithTransparentMiddle(kRed));
    new platform::ImageBox(*window, pixels(30, 3, 24, 24), true, testpictures::solid(1, 1, kMagenta));
    window->present();

    const QImage client = drawn(*window);
    EXPECT_EQ(at(client, 2, 2), kRed);
    EXPECT_EQ(at(client, 4, 4), kBackQt);
    EXPECT_EQ(at(client, 30, 3), kRed);
    EXPECT_EQ(at(client, 42, 15), kMagenta);
}

TEST_F(DrawingTest, EarlierControlsAreDrawnOverLaterOnes)
{
    auto* window = new TestWindow(pixels(100, 100, 60, 40), kBack);
    new platform::Label(*window, pixels(2, 2, 10, 8), u"", plainFont(0x0000FFFF));
    new platform::ImageBox(*window, pixels(8, 2, 10, 8), true, testpictures::solid(2, 2, kBlue));
    new platform::Label(*window, pixels(14, 2, 10, 8), u"", plainFont(0x000000FF));
    new platform::ImageBox(*window, pixels(30, 20, 10, 10), true); // no picture: draws nothing
    new platform::Label(*window, pixels(30, 20, 10, 10), u"", plainFont(0x000000FF));
    window->present();

    const QImage client = drawn(*window);
    EXPECT_EQ(at(client, 9, 5), kYellow) << "the label created first covers the box";
    EXPECT_EQ(at(client, 13, 5), kBlue);
    EXPECT_EQ(at(client, 16, 5), kBlue) << "the box covers the label created after it";
    EXPECT_EQ(at(client, 20, 5), kRed);
    EXPECT_EQ(at(client, 35, 25), kRed) << "the empty box hides nothing";
}

TEST_F(DrawingTest, ControlsAreDrawnOverTheWindowPicture)
{
    auto* window = new TestWindow(pixels(100, 100, 40, 30), kBack);
    window->setPicture(testpictures::solid(40, 30, kPictureRed));
    new platform::ImageBox(*window, pixels(2, 2, 10, 10), true, testpictures::solid(1, 1, kBlue));
    new platform::Label(*window, pixels(20, 2, 10, 10), u"", plainFont(0x0000FFFF));
    window->present();

    const QImage client = drawn(*window);
    EXPECT_EQ(at(client, 5, 5), kBlue);
    EXPECT_EQ(at(client, 25, 5), kYellow);
    EXPECT_EQ(at(client, 35, 25), kPictureRed);
}

TEST_F(DrawingTest, PushButtonIsOverLabelsAndBoxesCreatedAfterIt)
{
    auto* window = new TestWindow(pixels(100, 100, 60, 40), kBack);
    auto* button = new platform::PushButton(*window, pixels(10, 10, 30, 20), u"おわる");
    new platform::Label(*window, pixels(0, 0, 60, 40), u"", plainFont());
    new platform::ImageBox(*window, pixels(0, 0, 60, 40), true, testpictures::solid(1, 1, kBlue));
    window->present();

    EXPECT_EQ(window->childAt(20, 20), button);
    EXPECT_NE(at(drawn(*window), 25, 20), kBlue);
}

TEST_F(DrawingTest, LabelFillsItsBoxWithItsBackColourUnlessTransparent)
{
    auto* window = new TestWindow(pixels(100, 100, 60, 40), kBack);
    new platform::Label(*window, pixels(2, 2, 20, 10), u"", plainFont(0x0000FFFF));
    platform::LabelStyle transparent = plainFont(0x0000FFFF);
    transparent.transparent = true;
    new platform::Label(*window, pixels(30, 2, 20, 10), u"", transparent);
    new platform::ImageBox(*window, pixels(30, 2, 20, 10), true, testpictures::solid(1, 1, kBlue));
    window->present();

    const QImage client = drawn(*window);
    EXPECT_EQ(at(client, 2, 2), kYellow);
    EXPECT_EQ(at(client, 21, 11), kYellow);
    EXPECT_EQ(at(client, 22, 5), kBackQt);
    EXPECT_EQ(at(client, 30, 2), kBlue);
}

TEST_F(DrawingTest, LabelWithoutColoursTakesTheToolkitLabelColoursNotTheWindows)
{
    auto* window = new TestWindow(pixels(100, 100, 40, 30), kBack);
    auto* label = new platform::Label(*window, pixels(2, 2, 20, 10), u"", plainFont());
    window->present();

    const QPalette toolkit = QApplication::palette(label);
    EXPECT_EQ(at(drawn(*window), 3, 3), toolkit.color(QPalette::Window));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), toolkit.color(QPalette::WindowText));
}

TEST_F(DrawingTest, LabelCaptionIsDrawnInItsForeColourAndClippedToItsBox)
{
    auto* window = new TestWindow(pixels(100, 100, 80, 60), kBack);
    new platform::Label(*window, pixels(5, 5, 40, 30), u"MMMMMMMMMMMM MMMMMMMMMM",
        platform::LabelStyle{u"ＭＳ Ｐゴシック", 36, 700, false, false, 0x00FF0000, 0x00FFFFFF});
    window->present();

    const QImage client = drawn(*window);
    bool foreColourSeen = false;
    for (int y = 5; y < 35; ++y)
        for (int x = 5; x < 45; ++x)
            foreColourSeen = foreColourSeen || at(client, x, y) == kBlue;
    EXPECT_TRUE(foreColourSeen);
    for (int y = 0; y < client.height(); ++y) {
        for (int x = 0; x < client.width(); ++x) {
            if (x < 5 || x >= 45 || y < 5 || y >= 35) {
                ASSERT_EQ(at(client, x, y), kBackQt) << "outside the label at " << x << "," << y;
            }
        }
    }
}

TEST_F(DrawingTest, ControlsTakeTheirPlaceInTwipsRoundedToPixels)
{
    auto* window = new TestWindow({4320, 3870, 6690, 5355}, kBack);
    auto* slot = new platform::ImageBox(*window, {3840, -600, 735, 735}, true);
    auto* label = new platform::Label(*window, {480, 2640, 5775, 735}, u"", plainFont());
    auto* button = new platform::PushButton(*window, {2760, 2520, 975, 1455}, u"おわる");

    EXPECT_EQ(window->geometry(), QRect(288, 258, 446, 357));
    EXPECT_EQ(slot->geometry(), QRect(256, -40, 49, 49));
    EXPECT_EQ(label->geometry(), QRect(32, 176, 385, 49));
    EXPECT_EQ(button->geometry(), QRect(184, 168, 65, 97));
    EXPECT_FLOAT_EQ(window->clientWidth(), 6690);
    EXPECT_FLOAT_EQ(window->clientHeight(), 5355);
}

} // namespace
