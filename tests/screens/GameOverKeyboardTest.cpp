// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The game-over window keeps the keyboard on おわる whatever the player was doing
// when it opened: keys reach it the way the window system hands them over, to the
// window that has the focus.
#include "GameFixture.h"

#include "platform/ImageBox.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/Timer.h"

#include <QStyle>
#include <QStyleOption>
#include <QWindow>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kTicksToMiss = 38; // an apple in lane 0, past the 8670-twip bottom
constexpr int kRepeats = 12;     // automatic repeats of a held key

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int repeats = 0; // held: this many automatic repeats before the release
};

struct KeySequence {
    const char* name;
    std::vector<Stroke> strokes;
};

void PrintTo(const KeySequence& sequence, std::ostream* out)
{
    *out << sequence.name;
}

// A key event as the window system delivers it: to the window that has the focus.
void deliver(QEvent::Type type, const Stroke& stroke, bool autoRepeat = false)
{
    QWindow* focused = QGuiApplication::focusWindow();
    ASSERT_NE(focused, nullptr);
    qt_handleKeyEvent(focused, type, stroke.key, stroke.modifiers, QString(), autoRepeat);
}

// A held key repeats as X reports it: a release and a press marked as repeats.
void repeat(const Stroke& stroke, int times)
{
    for (int i = 0; i < times; ++i) {
        deliver(QEvent::KeyRelease, stroke, true);
        deliver(QEvent::KeyPress, stroke, true);
    }
}

void strike(const Stroke& stroke)
{
    deliver(QEvent::KeyPress, stroke);
    repeat(stroke, stroke.repeats);
    deliver(QEvent::KeyRelease, stroke);
}

class GameOverKeyboard : public GameFixture {
protected:
    // A game of three missed apples, ended by the tick; the game-over window active.
    screens::Form3* endGame()
    {
        startGame(QStringLiteral("p"), {0, 0});
        ticks(kTicksToMiss * 3);
        if (gameOver() == nullptr || !hasKeyboard(gameOver()))
            return nullptr;
        return gameOver();
    }

    void expectEndedWithEveryWindowClosed()
    {
        EXPECT_TRUE(platform::Program::ended());
        EXPECT_FALSE(title() && title()->isVisible());
        EXPECT_FALSE(play() && play()->isVisible());
        EXPECT_FALSE(gameOver() && gameOver()->isVisible());
    }
};

class KeysBeforeTheEndButton : public GameOverKeyboard,
                               public ::testing::WithParamInterface<std::tuple<KeySequence, Qt::Key>> {};

TEST_P(KeysBeforeTheEndButton, LeaveTheFocusOnItSoItsKeyEndsTheProgram)
{
    const auto& [sequence, pressKey] = GetParam();
    screens::Form3* form = endGame();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), form->Command2);

    for (const Stroke& stroke : sequence.strokes)
        strike(stroke);
    EXPECT_EQ(QApplication::focusWidget(), form->Command2);

    strike({pressKey});
    expectEndedWithEveryWindowClosed();
}

const KeySequence kSequences[] = {
    {"Left", {{Qt::Key_Left}}},
    {"Right", {{Qt::Key_Right}}},
    {"Up", {{Qt::Key_Up}}},
    {"Down", {{Qt::Key_Down}}},
    {"HeldLeft", {{Qt::Key_Left, Qt::NoModifier, kRepeats}}},
    {"HeldRight", {{Qt::Key_Right, Qt::NoModifier, kRepeats}}},
    {"Tab", {{Qt::Key_Tab}}},
    {"ShiftTab", {{Qt::Key_Backtab, Qt::ShiftModifier}}},
    {"HeldTab", {{Qt::Key_Tab, Qt::NoModifier, kRepeats}}},
    {"Mixed",
        {{Qt::Key_Left}, {Qt::Key_Tab}, {Qt::Key_Right, Qt::NoModifier, kRepeats}, {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Down}, {Qt::Key_Up, Qt::NoModifier, 3}, {Qt::Key_Right, Qt::ShiftModifier}}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, KeysBeforeTheEndButton,
    ::testing::Combine(::testing::ValuesIn(kSequences), ::testing::Values(Qt::Key_Return, Qt::Key_Space)),
    [](const auto& info) {
        const Qt::Key pressKey = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) + (pressKey == Qt::Key_Return ? "ThenReturn" : "ThenSpace");
    });

TEST_F(GameOverKeyboard, AnArrowHeldAcrossTheEndOfTheGameLeavesTheFocusOnTheEndButton)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0});
    ticks(kTicksToMiss * 3 - 1);
    // One tick from the end: no real tick may end the game while the window system
    // takes its time to activate the play window on a busy machine.
    form->Timer1->setEnabled(false);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    const Stroke left{Qt::Key_Left};

    // Held in the play window; two repeats still queued for it when the last tick runs.
    deliver(QEvent::KeyPress, left);
    for (int repeat = 0; repeat < 2; ++repeat) {
        QApplication::postEvent(form, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true));
        QApplication::postEvent(form, new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true));
    }
    ticks(1);
    ASSERT_NE(gameOver(), nullptr);
    ASSERT_TRUE(hasKeyboard(gameOver()));
    EXPECT_EQ(form->car->left(), 3480 - 3 * 110) << "the queued repeats still reach the play window";

    // The rest of the hold arrives where the focus now is.
    repeat(left, kRepeats);
    deliver(QEvent::KeyRelease, left);
    EXPECT_EQ(QApplication::focusWidget(), gameOver()->Command2);

    strike({Qt::Key_Return});
    expectEndedWithEveryWindowClosed();
}

TEST_F(GameOverKeyboard, TheEndButtonShowsFromTheStartThatItHasTheKeyboard)
{
    screens::Form3* form = endGame();
    ASSERT_NE(form, nullptr);

    // What the style draws the focus frame from, without a Tab first: when the window
    // opens, and when the player comes back to it from another window. Newer Qt clears
    // the window's mark on every activation.
    const auto expectFocusFrame = [form](const char* when) {
        QStyleOption look;
        look.initFrom(form->Command2);
        EXPECT_TRUE(look.state.testFlag(QStyle::State_HasFocus)) << when;
        EXPECT_TRUE(look.state.testFlag(QStyle::State_KeyboardFocusChange)) << when;
    };
    expectFocusFrame("as the window opens");
    EXPECT_FALSE(form->Command2->isDefault()) << "drawn as a plain push button, not tinted as a default one";

    play()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(play()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    expectFocusFrame("back from the play window");
}

TEST_F(GameOverKeyboard, ClicksOnThePictureOrTheTextLeaveTheKeyboardOnTheEndButton)
{
    screens::Form3* form = endGame();
    ASSERT_NE(form, nullptr);

    QTest::mouseClick(form->Label1, Qt::LeftButton);
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, QPoint(20, 280));
    EXPECT_EQ(QApplication::focusWidget(), form->Command2);
    EXPECT_FALSE(platform::Program::ended());
}

} // namespace
