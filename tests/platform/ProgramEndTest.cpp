// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Ending the program: from a tick, from inside a modal box, through the last
// window's frame; and closing one window through its frame.
#include "PlatformTest.h"

#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/Timer.h"

#include <QEventLoop>
#include <QPointer>

namespace {

constexpr int kFastMs = 1;
constexpr int kDueMs = 20;

class ProgramEndTest : public PlatformTest {
protected:
    // Counts a handler's runs and notes one that came after the end.
    struct Handler {
        int runs = 0;
        bool ranAfterEnd = false;

        void operator()()
        {
            ++runs;
            ranAfterEnd = ranAfterEnd || platform::Program::ended();
        }
    };

    TestWindow* shownWindow()
    {
        auto* window = new TestWindow();
        window->present();
        return window;
    }
};

TEST_F(ProgramEndTest, EndInATickStopsEveryHandlerAndClosesEveryWindow)
{
    QPointer<TestWindow> first = shownWindow();
    QPointer<TestWindow> second = shownWindow();
    auto* ender = new platform::Timer(*first, kFastMs, true);
    auto* other = new platform::Timer(*second, kFastMs, true);
    Handler ended;
    Handler others;
    bool restOfTickRan = false;
    ender->onTick = [&] {
        ended();
        platform::Program::end();
        restOfTickRan = true;
    };
    other->onTick = [&] { others(); };

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(ended.runs, 1);
    EXPECT_TRUE(restOfTickRan) << "the running handler goes to its end";
    EXPECT_FALSE(others.ranAfterEnd);
    EXPECT_TRUE(platform::Program::ended());
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST_F(ProgramEndTest, EndWhileAModalBoxIsOpenLeavesItAnsweringNo)
{
    QPointer<TestWindow> window = shownWindow();
    auto* timer = new platform::Timer(*window, kFastMs, true);
    Handler ticks;
    int answer = 0;
    std::u16string name = u"unchanged";
    timer->onTick = [&] {
        ticks();
        if (ticks.runs > 1)
            return;
        answer = platform::msgBox(u"はじめる？", u"Welcome");
        name = platform::inputBox(u"名前を入力してください", u"名前入力");
    };
    whenModalOpens([](QWidget*) { platform::Program::end(); });

    program.run();

    EXPECT_EQ(answer, platform::kNo);
    EXPECT_EQ(name, u"") << "no box opens after the end";
    EXPECT_FALSE(ticks.ranAfterEnd);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ProgramEndTest, EndFromAClickHidesEveryWindowAtOnceAndDestroysItLater)
{
    QPointer<TestWindow> first = shownWindow();
    QPointer<TestWindow> second = shownWindow();
    auto* label = new platform::Label(*first, {0, 0, 600, 300}, u"おわる", {});
    label->onClick = [] { platform::Program::end(); };

    QTest::mouseClick(label, Qt::LeftButton);

    ASSERT_FALSE(first.isNull()) << "not deleted under its own handler";
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST_F(ProgramEndTest, ClosingTheLastWindowThroughItsFrameEndsTheProgram)
{
    QPointer<TestWindow> window = shownWindow();
    QTimer::singleShot(0, window, [window] { window->close(); });

    EXPECT_EQ(program.run(), 0);
    EXPECT_TRUE(platform::Program::ended());
    EXPECT_TRUE(window.isNull());
}

TEST_F(ProgramEndTest, ClosingOneWindowDestroysItWithItsControlsAndRunsNothing)
{
    QPointer<TestWindow> closed = shownWindow();
    QPointer<TestWindow> open = shownWindow();
    QPointer<platform::Label> label = new platform::Label(*closed, {0, 0, 600, 300}, u"x", {});
    QPointer<platform::Timer> timer = new platform::Timer(*closed, kFastMs, true);
    Handler ticks;
    timer->onTick = [&] { ticks(); };
    ASSERT_TRUE(waitFor([&] { return ticks.runs > 0; }));

    // Closed from inside an event, then a nested loop (as of a modal box) runs
    // while the window's deletion is still deferred and its tick falls due.
    int ticksAtClose = -1;
    int ticksAfterwards = -1;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(closed->close());
        ticksAtClose = ticks.runs;
        QEventLoop nested;
        QTimer::singleShot(kDueMs, &nested, &QEventLoop::quit);
        nested.exec();
        ticksAfterwards = ticks.runs;
    });
    ASSERT_TRUE(waitFor([&] { return ticksAfterwards >= 0; }));
    settle();

    EXPECT_EQ(ticksAfterwards, ticksAtClose);
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(label.isNull());
    EXPECT_TRUE(timer.isNull());
    EXPECT_FALSE(open.isNull());
    EXPECT_FALSE(platform::Program::ended());
}

TEST_F(ProgramEndTest, RunAfterTheEndReturnsAtOnceAndDestroysTheWindows)
{
    QPointer<TestWindow> window = shownWindow();
    platform::Program::end();

    EXPECT_EQ(program.run(), 0);
    EXPECT_TRUE(window.isNull());
}

} // namespace
