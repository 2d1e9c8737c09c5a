// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Key-downs of the window and the keys of a focused push button.
#include "PlatformTest.h"

#include "platform/PushButton.h"

#include <QKeyEvent>

#include <ostream>
#include <string>

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::int16_t keyCode;
    std::int16_t shift;
};

void PrintTo(const KeyCase& key, std::ostream* out)
{
    *out << key.name;
}

class KeyDownTest : public PlatformTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyDownTest, ArrivesAsVirtualKeyCodeAndShiftState)
{
    const KeyCase& key = GetParam();
    auto* window = new TestWindow();
    window->present();

    // One event, as the toolkit delivers it; QTest would press the modifiers first.
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers);
    QApplication::sendEvent(window, &press);

    const std::vector<TestWindow::KeyDown> expected{{key.keyCode, key.shift}};
    EXPECT_EQ(window->keyDowns, expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyDownTest,
    ::testing::Values(KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, 37, 0},
        KeyCase{"Up", Qt::Key_Up, Qt::NoModifier, 38, 0}, KeyCase{"Right", Qt::Key_Right, Qt::NoModifier, 39, 0},
        KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, 40, 0},
        KeyCase{"ShiftLeft", Qt::Key_Left, Qt::ShiftModifier, 37, 1},
        KeyCase{"ControlRight", Qt::Key_Right, Qt::ControlModifier, 39, 2},
        KeyCase{"AltShiftRight", Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier, 39, 5},
        KeyCase{"ControlAltLeft", Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier, 37, 6},
        KeyCase{"LetterA", Qt::Key_A, Qt::NoModifier, 65, 0}, KeyCase{"LetterZ", Qt::Key_Z, Qt::ShiftModifier, 90, 1},
        KeyCase{"Digit0", Qt::Key_0, Qt::NoModifier, 48, 0}, KeyCase{"Digit9", Qt::Key_9, Qt::NoModifier, 57, 0},
        KeyCase{"ShiftedDigit1", Qt::Key_Exclam, Qt::ShiftModifier, 49, 1},
        KeyCase{"Keypad5", Qt::Key_5, Qt::KeypadModifier, 101, 0},
        KeyCase{"KeypadPlus", Qt::Key_Plus, Qt::KeypadModifier, 107, 0},
        KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, 32, 0},
        KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, 13, 0},
        KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 13, 0},
        KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, 27, 0},
        KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, 8, 0},
        // A modifier's own press carries the state before it, as X delivers it.
        KeyCase{"Shift", Qt::Key_Shift, Qt::NoModifier, 16, 1},
        KeyCase{"Control", Qt::Key_Control, Qt::NoModifier, 17, 2}, KeyCase{"Alt", Qt::Key_Alt, Qt::NoModifier, 18, 4},
        KeyCase{"F1", Qt::Key_F1, Qt::NoModifier, 112, 0}, KeyCase{"F12", Qt::Key_F12, Qt::NoModifier, 123, 0},
        KeyCase{"PageUp", Qt::Key_PageUp, Qt::NoModifier, 33, 0},
        KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, 34, 0},
        KeyCase{"End", Qt::Key_End, Qt::NoModifier, 35, 0}, KeyCase{"Home", Qt::Key_Home, Qt::NoModifier, 36, 0},
        KeyCase{"Insert", Qt::Key_Insert, Qt::NoModifier, 45, 0},
        KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, 46, 0},
        KeyCase{"WithoutCode", Qt::Key_VolumeUp, Qt::NoModifier, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class KeyboardTest : public PlatformTest {};

TEST_F(KeyboardTest, EveryAutomaticRepeatIsAKeyDown)
{
    auto* window = new TestWindow();
    window->present();

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    for (int repeat = 0; repeat < 2; ++repeat) {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(window, &again);
    }

    const std::vector<TestWindow::KeyDown> expected(3, {39, 0});
    EXPECT_EQ(window->keyDowns, expected);
}

TEST_F(KeyboardTest, PresentedWindowHasTheKeyboardWithoutAClick)
{
    auto* window = new TestWindow();
    window->present();

    ASSERT_TRUE(waitFor([window] { return QApplication::focusWidget() == window; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    ASSERT_EQ(window->keyDowns.size(), 1u);
    EXPECT_EQ(window->keyDowns.front().keyCode, 37);
}

TEST_F(KeyboardTest, NoKeyDownAfterTheEnd)
{
    auto* window = new TestWindow();
    window->present();
    platform::Program::end();

    QTest::keyPress(window, Qt::Key_Left);
    EXPECT_TRUE(window->keyDowns.empty());
}

TEST_F(KeyboardTest, PresentedWindowGivesItsPushButtonTheFocus)
{
    auto* window = new TestWindow();
    auto* button = new platform::PushButton(*window, {600, 600, 975, 1455}, u"おわる");
    window->present();

    EXPECT_TRUE(waitFor([button] { return button->hasFocus(); }));
}

TEST_F(KeyboardTest, ClickSpaceReturnAndEnterPressTheButton)
{
    auto* window = new TestWindow();
    auto* button = new platform::PushButton(*window, {600, 600, 975, 1455}, u"おわる");
    int presses = 0;
    button->onClick = [&presses] { ++presses; };
    window->present();

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(presses, 4);
    EXPECT_TRUE(window->keyDowns.empty()) << "keys the button takes are no key-downs of the window";
}

TEST_F(KeyboardTest, ButtonPressAfterTheEndRunsNothing)
{
    auto* window = new TestWindow();
    auto* button = new platform::PushButton(*window, {600, 600, 975, 1455}, u"おわる");
    int presses = 0;
    button->onClick = [&presses] { ++presses; };
    window->present();
    platform::Program::end();

    button->click();
    EXPECT_EQ(presses, 0);
}

} // namespace
