// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "tests/screens/GameFixture.h"

#include "core/Geometry.h"
#include "platform/ImageBox.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/Timer.h"
#include "tests/support/Falls.h"

#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using core::geometry::kFallStep;
using core::geometry::kStartTop;

// The first tick whose top passes the playfield bottom: the tick of the miss.
int missTick(float bottom)
{
    return static_cast<int>(std::floor((bottom - kStartTop) / kFallStep)) + 1;
}

struct ClientSize {
    const char* what;
    QSize pixels;
};

class ResizedPlayWindow : public GameFixture, public ::testing::WithParamInterface<ClientSize> {};

} // namespace

// Lane 0 lies outside the catcher's reach from its start, so each apple falls until
// the playfield bottom says it is missed: early in a tiny window, late in a huge one.
TEST_P(ResizedPlayWindow, MissesEachFruitWhereTheNewBottomSaysAndEndsAtTheThird)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0, 0, 1, 0, 2, 0, 0});
    ASSERT_NE(form, nullptr);
    form->Timer1->onTick = nullptr; // only the counted ticks below
    ticks(1);

    form->resize(GetParam().pixels);
    QTest::qWait(20);
    const float bottom = form->clientHeight();
    EXPECT_EQ(bottom, 15.0f * form->height());
    const int miss = missTick(bottom);
    ASSERT_GT(miss, 1);

    ticks(miss - 2);
    EXPECT_EQ(form->state.drops, 0);
    EXPECT_TRUE(form->fruit[0]->shown());
    ticks(1);
    EXPECT_EQ(form->state.drops, 1);
    EXPECT_FALSE(form->fruit[0]->shown());
    EXPECT_EQ(form->state.score, 0) << "never caught";

    ticks(2 * miss);
    EXPECT_EQ(form->state.drops, 3);
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_FALSE(form->Timer1->enabled());
    QTest::qWait(20); // the paints of the last ticks, at the odd size
}

INSTANTIATE_TEST_SUITE_P(WindowFaults, ResizedPlayWindow,
    ::testing::Values(ClientSize{"zero", {0, 0}}, ClientSize{"tiny", {8, 6}}, ClientSize{"huge", {6000, 4000}}),
    [](const auto& info) { return std::string(info.param.what); });

using WindowFault = GameFixture;

TEST_F(WindowFault, MinimisedThePlayWindowKeepsItsHeightAndTicksOnThenRestoresIt)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0});
    ASSERT_NE(form, nullptr);
    const float height = form->clientHeight();

    form->showMinimized();
    QTest::qWait(20);
    EXPECT_TRUE(form->isMinimized());
    EXPECT_EQ(form->clientHeight(), height);
    const float top = form->fruit[0]->top();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->fruit[0]->top() >= top + 2 * kFallStep; }, 10'000))
        << "the timer runs on while minimised";
    ticks(kTicksToMiss - 4);
    EXPECT_EQ(form->clientHeight(), height);

    form->showNormal();
    QTest::qWait(20);
    EXPECT_FALSE(form->isMinimized());
    EXPECT_EQ(form->clientHeight(), height);
    EXPECT_EQ(form->size(), QSize(686, 578));
}

namespace {

enum class Which { Title, Play, GameOver };

class ClosingOrder : public GameFixture, public ::testing::WithParamInterface<std::array<Which, 3>> {
protected:
    QWidget* window(Which which) const
    {
        switch (which) {
        case Which::Title:
            return title();
        case Which::Play:
            return play();
        case Which::GameOver:
            return gameOver();
        }
        return nullptr;
    }
};

std::vector<std::array<Which, 3>> everyOrder()
{
    std::array<Which, 3> order{Which::Title, Which::Play, Which::GameOver};
    std::vector<std::array<Which, 3>> orders;
    do
        orders.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));
    return orders;
}

} // namespace

// At game over all three windows are open; closing them through their frames in
// any order closes each alone, and the last one ends the program's loop.
TEST_P(ClosingOrder, ClosesEachWindowAloneAndTheLastEndsTheProgram)
{
    startGame(QStringLiteral("p"), {0, 0});
    ticks(kTicksToMiss * 3);
    ASSERT_NE(gameOver(), nullptr);

    const auto order = GetParam();
    bool stuck = false;
    int closed = 0;
    // Runs inside the program's own loop, as the window frames would.
    std::function<void()> closeNext = [&] {
        QWidget* next = window(order[closed]);
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->close());
        settle();
        ++closed;
        EXPECT_EQ(window(order[closed - 1]), nullptr) << "destroyed with its controls";
        for (int still = closed; still < 3; ++still) {
            QWidget* open = window(order[still]);
            EXPECT_TRUE(open && open->isVisible()) << "the others stay open";
        }
        if (closed < 3)
            QTimer::singleShot(0, closeNext);
    };
    QTimer::singleShot(0, closeNext);
    QTimer::singleShot(10'000, [&] {
        stuck = true;
        platform::Program::end();
    });

    EXPECT_EQ(program.run(), 0);
    EXPECT_EQ(closed, 3);
    EXPECT_FALSE(stuck) << "the last window closed did not end the program";
    EXPECT_TRUE(platform::Program::ended());
}

INSTANTIATE_TEST_SUITE_P(WindowFaults, ClosingOrder, ::testing::ValuesIn(everyOrder()), [](const auto& info) {
    std::string name;
    for (Which which : info.param)
        name += which == Which::Title ? "Title" : which == Which::Play ? "Play" : "GameOver";
    return name;
});

// The play window closed after game over and shown again runs a new game while the
// old game-over window is still open; its button ends everything, and a tick that
// is already due never runs.
TEST_F(WindowFault, TheEndButtonPressedWhileATickIsDueRunsNoFurtherTick)
{
    startGame(QStringLiteral("p"), {0, 0});
    ticks(kTicksToMiss * 3);
    ASSERT_NE(gameOver(), nullptr);
    play()->close();
    settle();
    dialogs.then(DialogDriver::yes());
    dialogs.then(DialogDriver::type(QStringLiteral("again")));
    clickTitle();
    screens::Form2* form = play();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Timer1->enabled());

    int ticksRun = 0;
    form->Timer1->onTick = [&ticksRun, form] {
        ++ticksRun;
        form->Timer1_Timer();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticksRun > 0; }, 10'000));
    const int before = ticksRun;
    // Blocks without handling events until the next tick is overdue.
    QTest::qSleep(form->Timer1->interval() * 3 / 2);

    QTest::mouseClick(gameOver()->Command2, Qt::LeftButton);
    EXPECT_TRUE(platform::Program::ended());
    QTest::qWait(300);
    settle();

    EXPECT_EQ(ticksRun, before);
    EXPECT_EQ(play(), nullptr);
    EXPECT_EQ(gameOver(), nullptr);
}

// Thousands of key-downs queued at once are all handled, each one key step, and
// the timer still ticks after them.
TEST_F(WindowFault, AKeyFloodBetweenTwoTicksMovesTheCatcherByEveryKeyAndTheTicksGoOn)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0});
    ASSERT_NE(form, nullptr);
    constexpr int kRights = 3000;
    constexpr int kLefts = 2000;

    int ticksRun = 0;
    int keysBeforeSecondTick = -1;
    int keys = 0;
    struct KeyCounter : QObject {
        int& count;
        explicit KeyCounter(int& count)
            : count(count)
        {
        }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                ++count;
            return false;
        }
    } counter(keys);
    form->installEventFilter(&counter);

    form->Timer1->onTick = [&, form] {
        ++ticksRun;
        if (ticksRun == 1) {
            for (int i = 0; i < kRights + kLefts; ++i) {
                const Qt::Key key = i % 5 < 3 ? Qt::Key_Right : Qt::Key_Left;
                QCoreApplication::postEvent(form, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            }
        }
        if (ticksRun == 2)
            keysBeforeSecondTick = keys;
        form->Timer1_Timer();
    };

    ASSERT_TRUE(QTest::qWaitFor([&] { return ticksRun >= 4; }, 30'000)) << "the flood starved the tick";
    EXPECT_EQ(keysBeforeSecondTick, kRights + kLefts) << "all of them between the first and the second tick";
    EXPECT_EQ(form->state.car.left, 3480 + 110 * (kRights - kLefts));
    EXPECT_EQ(form->car->left(), form->state.car.left);
    EXPECT_EQ(form->fruit[0]->top(), kStartTop + ticksRun * kFallStep);
    form->removeEventFilter(&counter);
}
