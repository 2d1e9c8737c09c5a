// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The gamepad on Qt's real event loop with SDL's virtual pads: what each control
// gives, plugging in and out, several pads, and a handler's modal loop. Times are
// checked only from below (nothing comes early); the exact pace is in
// DirectionRepeatTest.
#include "VirtualPad.h"

#include "gamepad/Gamepad.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

namespace {

using core::Action;
using gamepad::Gamepad;
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

constexpr Action L = Action::Left;
constexpr Action R = Action::Right;

// Quick repeats, so the tests that only need some to happen stay short; and none
// within a test's time, for those that count single steps on a busy machine.
constexpr gamepad::RepeatPace kQuickPace{Ms{100}, Ms{25}};
constexpr gamepad::RepeatPace kNoRepeat{Ms{60000}, Ms{25}};
// Long enough for several polls of a plugged-in pad.
constexpr int kSettleMs = 60;
// Covers the idle poll that notices a pad, on a busy machine.
constexpr int kNoticeMs = 3000;

class GamepadTest : public ::testing::Test {
protected:
    // SDL's joystick subsystem held by the test, as another part of the program
    // would, so pads can be plugged in before the gamepad starts.
    GamepadTest()
    {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    }
    ~GamepadTest() override
    {
        gamepad.reset();
        pads.clear();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void makeGamepad(gamepad::RepeatPace pace = {})
    {
        gamepad = std::make_unique<Gamepad>(
            [this](Action action) {
                actions.push_back(action);
                times.push_back(Clock::now());
            },
            pace);
    }

    VirtualPad& plug() { return *pads.emplace_back(std::make_unique<VirtualPad>()); }

    bool waitForActions(std::size_t count)
    {
        return QTest::qWaitFor([&] { return actions.size() >= count; }, kNoticeMs);
    }
    bool waitForPads(int count)
    {
        return QTest::qWaitFor([&] { return gamepad->controllerCount() == count; }, kNoticeMs);
    }

    // A virtual pad is read as it stands at each poll, so a press let go of before the
    // next poll goes unseen (a real pad's driver queues both): a press that gives an
    // action is held until it has come.
    void step(VirtualPad& pad, SDL_GameControllerButton button)
    {
        const std::size_t before = actions.size();
        pad.press(button);
        EXPECT_TRUE(waitForActions(before + 1));
        pad.release(button);
        QTest::qWait(kSettleMs);
    }
    void stepStick(VirtualPad& pad, int x)
    {
        const std::size_t before = actions.size();
        pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, x);
        EXPECT_TRUE(waitForActions(before + 1));
        pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
        QTest::qWait(kSettleMs);
    }
    // A press that must give nothing, held for a few polls.
    void tap(VirtualPad& pad, SDL_GameControllerButton button)
    {
        pad.press(button);
        QTest::qWait(kSettleMs);
        pad.release(button);
        QTest::qWait(kSettleMs);
    }

    std::unique_ptr<Gamepad> gamepad;
    std::vector<std::unique_ptr<VirtualPad>> pads;
    std::vector<Action> actions;
    std::vector<Clock::time_point> times;
};

// Counts the timer events Qt delivers to any object of the test process.
class TimerEventCounter : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

TEST_F(GamepadTest, SouthConfirmsAndEastGoesBackOncePerPressWhileTheOtherControlsDoNothing)
{
    VirtualPad& pad = plug();
    makeGamepad(kQuickPace);
    ASSERT_TRUE(gamepad->start());

    const SDL_GameControllerButton silent[] = {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_GUIDE, SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN};
    for (SDL_GameControllerButton button : silent)
        tap(pad, button);
    for (SDL_GameControllerAxis axis : {SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_AXIS_RIGHTX,
             SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
        pad.tilt(axis, -32768);
        QTest::qWait(kSettleMs);
        pad.tilt(axis, 32767);
        QTest::qWait(kSettleMs);
    }
    EXPECT_TRUE(actions.empty());

    // Held for several repeat intervals, each still one action.
    for (SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B}) {
        pad.press(button);
        QTest::qWait(300);
        pad.release(button);
        QTest::qWait(kSettleMs);
    }
    EXPECT_EQ(actions, (std::vector{Action::Confirm, Action::Back}));
}

TEST_F(GamepadTest, DpadAndLeftStickStepOnceATap)
{
    VirtualPad& pad = plug();
    makeGamepad(kNoRepeat);
    ASSERT_TRUE(gamepad->start());

    step(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    step(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    stepStick(pad, -32768);
    stepStick(pad, 32767);
    EXPECT_EQ(actions, (std::vector{L, R, L, R}));
}

TEST_F(GamepadTest, AHeldDirectionRepeatsNoSoonerThanAHeldArrowKeyAndStopsOnRelease)
{
    VirtualPad& pad = plug();
    makeGamepad();
    ASSERT_TRUE(gamepad->start());
    const gamepad::RepeatPace pace;

    const auto pressed = Clock::now();
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_TRUE(waitForActions(4));
    // Repeats that fell due before the release are handed over first.
    QCoreApplication::sendPostedEvents();
    pad.release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    const std::size_t atRelease = actions.size();
    QTest::qWait(200);

    EXPECT_EQ(actions.size(), atRelease);
    EXPECT_EQ(actions, std::vector(actions.size(), R));
    for (std::size_t k = 1; k < times.size(); ++k) {
        const auto earliest = pressed + pace.delay + static_cast<int>(k - 1) * pace.interval;
        EXPECT_GE(times[k], earliest) << "repeat " << k;
    }
}

TEST_F(GamepadTest, APadPluggedInBeforeTheStartIsReadyAtOnce)
{
    VirtualPad& pad = plug();
    makeGamepad();
    EXPECT_EQ(gamepad->controllerCount(), 0);
    ASSERT_TRUE(gamepad->start());
    EXPECT_EQ(gamepad->controllerCount(), 1);
    EXPECT_EQ(gamepad->pollInterval(), Gamepad::kActivePoll);

    step(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(actions, std::vector{Action::Confirm});
}

TEST_F(GamepadTest, APadPluggedInDuringPlayIsNoticedAtTheNextIdlePoll)
{
    makeGamepad();
    ASSERT_TRUE(gamepad->start());
    EXPECT_EQ(gamepad->pollInterval(), Gamepad::kIdlePoll);

    VirtualPad& pad = plug();
    ASSERT_TRUE(waitForPads(1));
    EXPECT_EQ(gamepad->pollInterval(), Gamepad::kActivePoll);
    step(pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(actions, std::vector{Action::Back});
}

TEST_F(GamepadTest, UnpluggedMidHoldAPadsRepeatEndsAndTheNextPadIsHeard)
{
    makeGamepad(kQuickPace);
    ASSERT_TRUE(gamepad->start());
    // The d-pad held, then the stick, each on a pad of its own plugged in during play.
    for (bool stick : {false, true}) {
        actions.clear();
        VirtualPad& pad = plug();
        ASSERT_TRUE(waitForPads(1));
        if (stick)
            pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, -32768);
        else
            pad.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        ASSERT_TRUE(waitForActions(3));

        pad.unplug();
        ASSERT_TRUE(waitForPads(0));
        QCoreApplication::sendPostedEvents();
        const std::size_t atUnplug = actions.size();
        QTest::qWait(300);
        EXPECT_EQ(actions.size(), atUnplug) << (stick ? "stick" : "d-pad");
        EXPECT_EQ(actions, std::vector(actions.size(), L));
        EXPECT_EQ(gamepad->pollInterval(), Gamepad::kIdlePoll);
    }
}

TEST_F(GamepadTest, TwoPadsPlayAsOne)
{
    VirtualPad& first = plug();
    VirtualPad& second = plug();
    makeGamepad(kQuickPace);
    ASSERT_TRUE(gamepad->start());
    ASSERT_EQ(gamepad->controllerCount(), 2);

    step(first, SDL_CONTROLLER_BUTTON_A);
    step(second, SDL_CONTROLLER_BUTTON_B);
    // The first holds right; the second's step to the left cuts in, then the first's
    // hold repeats again.
    first.tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    ASSERT_TRUE(waitForActions(3));
    second.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ASSERT_TRUE(QTest::qWaitFor([&] { return actions.back() == L; }, kNoticeMs));
    second.release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ASSERT_TRUE(QTest::qWaitFor([&] { return actions.back() == R; }, kNoticeMs));
    first.unplug();
    ASSERT_TRUE(waitForPads(1));
    QCoreApplication::sendPostedEvents();
    const std::size_t atUnplug = actions.size();
    QTest::qWait(200);
    EXPECT_EQ(actions.size(), atUnplug);

    ASSERT_GE(actions.size(), 5U);
    EXPECT_EQ(std::vector(actions.begin(), actions.begin() + 2), (std::vector{Action::Confirm, Action::Back}));
    // However many repeats a busy machine lets through: rights, lefts, rights.
    std::vector runs(actions.begin() + 2, actions.end());
    runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
    EXPECT_EQ(runs, (std::vector{R, L, R}));
}

TEST_F(GamepadTest, TheStickWobblingAboutHalfTravelIsOneStep)
{
    VirtualPad& pad = plug();
    makeGamepad(kNoRepeat);
    ASSERT_TRUE(gamepad->start());

    // Each reading held for a few polls.
    for (int sign : {1, -1}) {
        for (int x : {17000, 10000, 20000, 9000, 16500, 12000, 17000}) {
            pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, sign * x);
            QTest::qWait(25);
        }
        pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
        QTest::qWait(kSettleMs);
    }
    EXPECT_EQ(actions, (std::vector{R, L}));
}

TEST_F(GamepadTest, WithNoPadItPollsAtMostOnceASecond)
{
    makeGamepad();
    ASSERT_TRUE(gamepad->start());
    EXPECT_EQ(gamepad->pollInterval(), Gamepad::kIdlePoll);

    TimerEventCounter timers;
    QCoreApplication::instance()->installEventFilter(&timers);
    QTest::qWait(2500);
    QCoreApplication::instance()->removeEventFilter(&timers);
    EXPECT_LE(timers.count, 3);
}

TEST_F(GamepadTest, AHandlerInAModalLoopStillHearsThePads)
{
    VirtualPad& pad = plug();
    QEventLoop* modal = nullptr;
    std::vector<Action> heardInside;
    // Each press is let go of, and the next made, once its action has come.
    const auto next = [&pad](SDL_GameControllerButton release, SDL_GameControllerButton press) {
        QTimer::singleShot(0, [&pad, release, press] {
            pad.release(release);
            pad.press(press);
        });
    };
    gamepad = std::make_unique<Gamepad>(
        [&](Action action) {
            actions.push_back(action);
            if (modal) {
                heardInside.push_back(action);
                if (action == L)
                    next(SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_B);
                if (action == Action::Back)
                    modal->quit();
                return;
            }
            if (action != Action::Confirm)
                return;
            // What a modal dialog does: an event loop of its own until it is answered,
            // here moved about and answered from the pad.
            QEventLoop loop;
            QTimer::singleShot(kNoticeMs, &loop, &QEventLoop::quit);
            next(SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
            modal = &loop;
            loop.exec();
            modal = nullptr;
        },
        kNoRepeat);
    ASSERT_TRUE(gamepad->start());

    pad.press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(waitForActions(3));
    EXPECT_EQ(heardInside, (std::vector{L, Action::Back}));
    EXPECT_EQ(actions, (std::vector{Action::Confirm, L, Action::Back}));
}

TEST(GamepadSharingSdl, LeavesTheSignalsToTheProgramAndOtherSdlUsersTheirSubsystemAndEvents)
{
    auto gamepad = std::make_unique<Gamepad>(nullptr);
    ASSERT_TRUE(gamepad->start());
    // Ctrl+C and the session's SIGTERM still end the program.
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action = {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }

    // Another part of the program: its own joystick reference, an event of its own
    // kind in SDL's queue, and a pad it made.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    SDL_Event own = {};
    own.type = SDL_USEREVENT;
    ASSERT_EQ(SDL_PushEvent(&own), 1) << SDL_GetError();
    {
        VirtualPad pad;
        ASSERT_TRUE(QTest::qWaitFor([&] { return gamepad->controllerCount() == 1; }, kNoticeMs));
        QTest::qWait(kSettleMs);

        gamepad.reset();
        EXPECT_NE(SDL_WasInit(SDL_INIT_JOYSTICK), 0U);
        EXPECT_EQ(SDL_NumJoysticks(), 1);
        EXPECT_EQ(SDL_PeepEvents(&own, 1, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT), 1);
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}
