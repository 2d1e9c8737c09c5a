// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The single named instance of a window: load once, show in front, create anew
// after a close.
#include "PlatformTest.h"

#include "platform/FormInstance.h"

namespace {

// Notes what the window looked like while its load event ran.
class LoadProbeWindow : public TestWindow {
public:
    LoadProbeWindow()
    {
        onLoad = [this] {
            ++loads;
            visibleDuringLoad = isVisible();
        };
    }

    int loads = 0;
    bool visibleDuringLoad = true;
};

// Its load event ends the program.
class EndingWindow : public TestWindow {
public:
    EndingWindow()
    {
        onLoad = [] { platform::Program::end(); };
    }
};

class FormInstanceTest : public PlatformTest {
protected:
    platform::FormInstance<LoadProbeWindow> form;
};

TEST_F(FormInstanceTest, FirstShowLoadsBeforeTheWindowBecomesVisibleAndActive)
{
    LoadProbeWindow* window = form.show();

    ASSERT_NE(window, nullptr);
    EXPECT_EQ(form.get(), window);
    EXPECT_EQ(window->loads, 1);
    EXPECT_FALSE(window->visibleDuringLoad);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(waitFor([window] { return QApplication::activeWindow() == window; }));
}

TEST_F(FormInstanceTest, SecondShowOnlyBringsTheWindowToTheFront)
{
    LoadProbeWindow* first = form.show();
    auto* cover = new TestWindow();
    cover->present();
    ASSERT_TRUE(waitFor([cover] { return QApplication::activeWindow() == cover; }));

    EXPECT_EQ(form.show(), first);
    EXPECT_EQ(first->loads, 1);
    EXPECT_TRUE(waitFor([first] { return QApplication::activeWindow() == first; }));
}

TEST_F(FormInstanceTest, ShowAfterACloseCreatesAndLoadsTheWindowAnew)
{
    form.show()->close();
    settle();
    ASSERT_EQ(form.get(), nullptr);

    LoadProbeWindow* again = form.show();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->loads, 1);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(FormInstanceTest, LoadThatEndsTheProgramShowsNothingAndNothingShowsAfter)
{
    platform::FormInstance<EndingWindow> ending;
    EndingWindow* window = ending.show();
    EXPECT_TRUE(window == nullptr || !window->isVisible());

    EXPECT_EQ(form.show(), nullptr);
    settle();
    EXPECT_EQ(ending.get(), nullptr);
}

} // namespace
