// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The window's periodic tick: enabled from creation, switched, re-timed, and gone
// with its window. Only whether ticks arrive is checked, never when.
#include "PlatformTest.h"

#include "platform/Timer.h"

#include <QThread>

namespace {

constexpr int kFastMs = 1;
constexpr int kSlowMs = 10000;
constexpr int kQuietMs = 30;

class TimerTest : public PlatformTest {
protected:
    platform::Timer* timer(int intervalMs, bool enabled)
    {
        auto* created = new platform::Timer(*window, intervalMs, enabled);
        created->onTick = [this] { ++ticks; };
        return created;
    }

    // QTimer's own view, for the countdown left.
    static QTimer* inner(platform::Timer* timer) { return timer->findChild<QTimer*>(); }

    TestWindow* window = new TestWindow();
    int ticks = 0;
};

TEST_F(TimerTest, TicksFromCreationWhenItStartsEnabled)
{
    platform::Timer* tick = timer(kFastMs, true);
    EXPECT_TRUE(tick->enabled());
    EXPECT_EQ(tick->interval(), kFastMs);
    EXPECT_TRUE(waitFor([this] { return ticks >= 2; }));
}

TEST_F(TimerTest, DisabledTimerDoesNotTickUntilEnabled)
{
    platform::Timer* tick = timer(kFastMs, false);
    EXPECT_FALSE(tick->enabled());
    QTest::qWait(kQuietMs);
    EXPECT_EQ(ticks, 0);

    tick->setEnabled(true);
    EXPECT_TRUE(waitFor([this] { return ticks >= 1; }));

    tick->setEnabled(false);
    const int ticksWhenDisabled = ticks;
    QTest::qWait(kQuietMs);
    EXPECT_EQ(ticks, ticksWhenDisabled);
}

TEST_F(TimerTest, NewIntervalTakesEffect)
{
    platform::Timer* tick = timer(kSlowMs, true);
    tick->setInterval(kFastMs);
    EXPECT_EQ(tick->interval(), kFastMs);
    EXPECT_TRUE(waitFor([this] { return ticks >= 2; }));
}

TEST_F(TimerTest, SameIntervalOrEnabledAgainKeepsTheCountdownGoing)
{
    platform::Timer* tick = timer(kSlowMs, true);
    QThread::msleep(kQuietMs);
    const int remaining = inner(tick)->remainingTime();
    ASSERT_LT(remaining, kSlowMs - kQuietMs / 2);

    tick->setInterval(kSlowMs);
    tick->setEnabled(true);
    EXPECT_LE(inner(tick)->remainingTime(), remaining);
}

TEST_F(TimerTest, TickHandlerMayEndTheProgramAndNoTickFollows)
{
    platform::Timer* tick = timer(kFastMs, true);
    int ticksAfterEnd = 0;
    tick->onTick = [&] {
        if (platform::Program::ended())
            ++ticksAfterEnd;
        platform::Program::end();
    };
    EXPECT_TRUE(waitFor([] { return platform::Program::ended(); }));
    QTest::qWait(kQuietMs);
    EXPECT_EQ(ticksAfterEnd, 0);
}

} // namespace
