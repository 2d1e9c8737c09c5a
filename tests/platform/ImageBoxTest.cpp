// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Image boxes: pictures shared by reference, stretch, visibility and moves.
#include "PlatformTest.h"
#include "TestPictures.h"

#include "platform/ImageBox.h"

#include <QEvent>
#include <QObject>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class ImageBoxTest : public PlatformTest {
protected:
    TestWindow* window = new TestWindow({1500, 1500, 3000, 3000}, 0x00C0C0C0);
};

TEST_F(ImageBoxTest, HandedOverPictureSharesThePixels)
{
    platform::ImageBox bank(*window, {0, 0, 720, 660}, true, testpictures::solid(73, 47, Qt::yellow));
    platform::ImageBox slot(*window, {0, 0, 735, 735}, true);
    ASSERT_TRUE(slot.picture().isNull());

    slot.setPicture(bank.picture());

    EXPECT_TRUE(slot.picture().sharesPixelsWith(bank.picture()));
    EXPECT_EQ(slot.picture().pixmap().cacheKey(), bank.picture().pixmap().cacheKey());
}

TEST_F(ImageBoxTest, HandingOverTheSamePictureAgainDoesNotRepaint)
{
    const platform::Picture apple = testpictures::solid(8, 8, Qt::red);
    const platform::Picture pear = testpictures::solid(8, 8, Qt::green);
    auto* slot = new platform::ImageBox(*window, {0, 0, 735, 735}, true, apple);
    window->present();
    PaintCounter counter;
    slot->installEventFilter(&counter);
    settle();
    counter.paints = 0;

    slot->setPicture(platform::Picture(apple));
    settle();
    EXPECT_EQ(counter.paints, 0);

    slot->setPicture(pear);
    settle();
    EXPECT_GT(counter.paints, 0);
}

TEST_F(ImageBoxTest, UnstretchedBoxTakesThePictureSize)
{
    platform::ImageBox box(*window, {0, 0, 6750, 6000}, false);
    box.setPicture(testpictures::solid(45, 40, Qt::green));

    EXPECT_EQ(box.size(), QSize(45, 40));
    EXPECT_FLOAT_EQ(box.boxWidth(), 675);
    EXPECT_FLOAT_EQ(box.boxHeight(), 600);
}

TEST_F(ImageBoxTest, StretchedBoxKeepsItsSizeWhateverThePicture)
{
    platform::ImageBox box(*window, {0, 0, 735, 735}, true);
    box.setPicture(testpictures::solid(104, 69, Qt::gray));

    EXPECT_EQ(box.size(), QSize(49, 49));
    EXPECT_FLOAT_EQ(box.boxWidth(), 735);
}

TEST_F(ImageBoxTest, VisibleFlagHoldsBeforeAndAfterTheWindowIsShown)
{
    platform::ImageBox fresh(*window, {0, 0, 735, 735}, true);
    platform::ImageBox hidden(*window, {0, 0, 735, 735}, true);
    hidden.setShown(false);
    EXPECT_TRUE(fresh.shown());
    EXPECT_FALSE(hidden.shown());

    window->present();
    EXPECT_TRUE(fresh.isVisible());
    EXPECT_FALSE(hidden.isVisible());

    hidden.setShown(true);
    fresh.setShown(false);
    EXPECT_TRUE(hidden.isVisible());
    EXPECT_FALSE(fresh.shown());
}

TEST_F(ImageBoxTest, MoveKeepsTwipsAndPlacesTheBoxOnWholePixels)
{
    platform::ImageBox slot(*window, {3840, -600, 735, 735}, true);
    slot.moveTo(3847, 7150);

    EXPECT_FLOAT_EQ(slot.left(), 3847);
    EXPECT_FLOAT_EQ(slot.top(), 7150);
    EXPECT_EQ(slot.pos(), QPoint(256, 477));
    EXPECT_EQ(slot.size(), QSize(49, 49));
}

} // namespace
