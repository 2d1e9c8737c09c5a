// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The window itself: its frame and its client height across resizes and minimising.
#include "PlatformTest.h"

namespace {

class WindowTest : public PlatformTest {};

TEST_F(WindowTest, FrameCarriesTheCaptionAndIsResizableWithItsThreeBoxes)
{
    platform::Window* window = new platform::Window(u"Form2", {4320, 3870, 6690, 5355}, 0x00FFFF00);
    window->present();

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Form2"));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window->minimumSize(), QSize(0, 0));
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(WindowTest, ClientHeightFollowsResizesButKeepsItsLastValueWhileMinimised)
{
    auto* window = new TestWindow({1350, 1455, 10290, 8670}, 0x00C0C0C0);
    window->present();
    EXPECT_FLOAT_EQ(window->clientHeight(), 8670);

    window->resize(window->width(), 700);
    EXPECT_FLOAT_EQ(window->clientHeight(), 10500);

    window->showMinimized();
    window->resize(window->width(), 1); // what a minimised window may report
    EXPECT_FLOAT_EQ(window->clientHeight(), 10500);

    window->present();
    EXPECT_FALSE(window->isMinimized());
    window->resize(window->width(), 578);
    EXPECT_FLOAT_EQ(window->clientHeight(), 8670);
}

} // namespace
