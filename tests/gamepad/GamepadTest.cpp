// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The gamepad on Qt's real event loop with SDL's virtual pads: what each control
// gives, plugging in and out, several pads, and a handler's modal loop. Times are
// checked only from below (nothing comes early); the exact pace is in
// DirectionRepeatTest.
#include "VirtualPad.h"

#include "gamepad/Gamepad.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <vector>

namespace {

using gamepad::Action;
using gamepad::Gamepad;
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

constexpr Action L = Action::Left;
constexpr Action R = Action::Right;

// Quick repeats, so the tests that only need some to happen stay short.
constexpr gamepad::RepeatPace kQuickPace{Ms{100}, Ms{25}};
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

    bool waitForActions(std::size_t count, int timeoutMs = 2000)
    {
        return QTest::qWaitFor([&] { return actions.size() >= count; }, timeoutMs);
    }
    bool waitForPads(int count)
    {
        return QTest::qWaitFor([&] { return gamepad->controllerCount() == count; }, kNoticeMs);
    }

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
    makeGamepad();
    ASSERT_TRUE(gamepad->start());

    tap(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    tap(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    for (int x : {-32768, 32767}) {
        pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, x);
        QTest::qWait(kSettleMs);
        pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
        QTest::qWait(kSettleMs);
    }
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

    tap(pad, SDL_CONTROLLER_BUTTON_A);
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
    tap(pad, SDL_CONTROLLER_BUTTON_B);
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

    tap(first, SDL_CONTROLLER_BUTTON_A);
    tap(second, SDL_CONTROLLER_BUTTON_B);
    // The first holds right; the second's tap to the left interrupts, then the
    // first's hold repeats again.
    first.tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    ASSERT_TRUE(waitForActions(3));
    second.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ASSERT_TRUE(waitForActions(4));
    second.release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ASSERT_TRUE(waitForActions(5));
    first.unplug();
    ASSERT_TRUE(waitForPads(1));
    const std::size_t atUnplug = actions.size();
    QTest::qWait(200);

    ASSERT_EQ(actions.size(), atUnplug);
    ASSERT_GE(actions.size(), 5U);
    EXPECT_EQ(std::vector(actions.begin(), actions.begin() + 4), (std::vector{Action::Confirm, Action::Back, R, L}));
    EXPECT_EQ(std::vector(actions.begin() + 4, actions.end()), std::vector(actions.size() - 4, R));
}

TEST_F(GamepadTest, TheStickWobblingAboutHalfTravelIsOneStep)
{
    VirtualPad& pad = plug();
    makeGamepad();
    ASSERT_TRUE(gamepad->start());

    // Each reading held for a few polls, all within the repeat delay.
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
    gamepad = std::make_unique<Gamepad>(
        [&](Action action) {
            actions.push_back(action);
            if (modal) {
                heardInside.push_back(action);
                if (action == Action::Back)
                    modal->quit();
                return;
            }
            if (action != Action::Confirm)
                return;
            // What a modal dialog does: an event loop of its own until it is answered.
            QEventLoop loop;
            QTimer::singleShot(kNoticeMs, &loop, &QEventLoop::quit);
            modal = &loop;
            loop.exec();
            modal = nullptr;
        },
        kQuickPace);
    ASSERT_TRUE(gamepad->start());

    // The dialog is moved about and answered from the pad.
    QTimer::singleShot(kSettleMs, [&] { pad.release(SDL_CONTROLLER_BUTTON_A); });
    QTimer::singleShot(2 * kSettleMs, [&] { pad.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT); });
    QTimer::singleShot(3 * kSettleMs, [&] { pad.release(SDL_CONTROLLER_BUTTON_DPAD_LEFT); });
    QTimer::singleShot(4 * kSettleMs, [&] { pad.press(SDL_CONTROLLER_BUTTON_B); });
    pad.press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(waitForActions(3, kNoticeMs));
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
