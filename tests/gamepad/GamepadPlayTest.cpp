// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

// The real program with a virtual pad plugged in before the start: the pad alone
// starts a game from the title window, answers both boxes and moves the wagon.

#include "VirtualPad.h"

#include "app/Game.h"
#include "platform/Program.h"
#include "screens/Form1.h"
#include "screens/Form2.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

template <typename Form> Form* shownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<Form*>(widget); form != nullptr && form->isVisible())
            return form;
    return nullptr;
}

template <typename Box> bool boxInFront()
{
    return dynamic_cast<Box*>(QApplication::activeModalWidget()) != nullptr;
}

// One press of a pad control at a time: held until what it does is seen, then let go
// and left alone long enough for the gamepad's polls to see the release. Run from a
// timer, so it goes on inside the boxes' own event loops.
class PadScript {
public:
    struct Step {
        SDL_GameControllerButton button;
        std::function<bool()> ready; // when to press
        std::function<bool()> done;  // what the press must bring about
    };

    PadScript(VirtualPad& pad, std::vector<Step> steps)
        : pad_(pad)
        , steps_(std::move(steps))
    {
        poller_.callOnTimeout([this] { poll(); });
        poller_.start(10);
    }

    std::size_t stepsDone() const { return next_; }

private:
    void poll()
    {
        if (deadline_.hasExpired() || next_ == steps_.size()) {
            poller_.stop();
            platform::Program::end();
            return;
        }
        const Step& step = steps_[next_];
        if (!pressed_) {
            if (sinceRelease_.isValid() && sinceRelease_.elapsed() < kSettleMs)
                return;
            if (step.ready()) {
                pad_.press(step.button);
                pressed_ = true;
            }
        } else if (step.done()) {
            pad_.release(step.button);
            pressed_ = false;
            sinceRelease_.start();
            ++next_;
        }
    }

    static constexpr qint64 kSettleMs = 80; // several polls of a plugged-in pad
    VirtualPad& pad_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool pressed_ = false;
    QElapsedTimer sinceRelease_;
    QTimer poller_;
    QDeadlineTimer deadline_{20000};
};

TEST(PlayWithAGamepad, SouthStartsFromTheTitleAndAnswersBothBoxesAndTheDpadMovesTheWagonOneStepAPress)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    {
        VirtualPad pad;
        app::Game game;
        float startLeft = 0;
        const auto play = [] { return shownWindow<screens::Form2>(); };
        const auto playActive = [play] { return play() != nullptr && QApplication::activeWindow() == play(); };
        const auto moved = [play, &startLeft](float steps) {
            return play()->state.car.left == startLeft + steps * core::geometry::kKeyStep;
        };
        PadScript script(pad,
            {
                {SDL_CONTROLLER_BUTTON_A,
                    [] {
                        auto* title = shownWindow<screens::Form1>();
                        return title != nullptr && QApplication::activeWindow() == title;
                    },
                    boxInFront<QMessageBox>},
                {SDL_CONTROLLER_BUTTON_A, boxInFront<QMessageBox>, boxInFront<QInputDialog>},
                {SDL_CONTROLLER_BUTTON_A, boxInFront<QInputDialog>, playActive},
                {SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                    [&] {
                        startLeft = play()->state.car.left;
                        return true;
                    },
                    [&] { return moved(1); }},
                {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, [] { return true; }, [&] { return moved(2); }},
                {SDL_CONTROLLER_BUTTON_DPAD_LEFT, [] { return true; }, [&] { return moved(1); }},
            });
        game.run();
        EXPECT_EQ(script.stepsDone(), 6u);
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT", VirtualPad::kOnlyTestPads);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
