// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Key-downs of the window and the keys of a focused push button.
#include "PlatformTest.h"

#include "platform/PushButton.h"

#include <QKeyEvent>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<TestWindow::KeyDown> keyDowns; // none: the key is ignored
};

void PrintTo(const KeyCase& key, std::ostream* out)
{
    *out << key.name;
}

class KeyDownTest : public PlatformTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyDownTest, ArrowsArriveAsKeyCodeAndShiftStateAndEveryOtherKeyIsIgnored)
{
    const KeyCase& key = GetParam();
    auto* window = new TestWindow();
    window->present();

    // One event, as the toolkit delivers it; QTest would press the modifiers first.
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers);
    QApplication::sendEvent(window, &press);

    EXPECT_EQ(window->keyDowns, key.keyDowns);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyDownTest,
    ::testing::Values(KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, {{37, 0}}},
        KeyCase{"Right", Qt::Key_Right, Qt::NoModifier, {{39, 0}}},
        KeyCase{"ShiftLeft", Qt::Key_Left, Qt::ShiftModifier, {{37, 1}}},
        KeyCase{"ControlRight", Qt::Key_Right, Qt::ControlModifier, {{39, 2}}},
        KeyCase{"AltShiftRight", Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier, {{39, 5}}},
        KeyCase{"ControlAltLeft", Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier, {{37, 6}}},
        KeyCase{"KeypadLeft", Qt::Key_Left, Qt::KeypadModifier, {{37, 0}}},
        KeyCase{"Up", Qt::Key_Up, Qt::NoModifier, {}}, KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, {}},
        KeyCase{"LetterA", Qt::Key_A, Qt::NoModifier, {}}, KeyCase{"LetterZ", Qt::Key_Z, Qt::ShiftModifier, {}},
        KeyCase{"Digit0", Qt::Key_0, Qt::NoModifier, {}}, KeyCase{"Keypad5", Qt::Key_5, Qt::KeypadModifier, {}},
        KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, {}}, KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, {}},
        KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, {}},
        KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, {}},
        KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, {}},
        KeyCase{"Shift", Qt::Key_Shift, Qt::NoModifier, {}}, KeyCase{"Alt", Qt::Key_Alt, Qt::NoModifier, {}},
        KeyCase{"F1", Qt::Key_F1, Qt::NoModifier, {}}, KeyCase{"PageUp", Qt::Key_PageUp, Qt::NoModifier, {}},
        KeyCase{"Home", Qt::Key_Home, Qt::NoModifier, {}}, KeyCase{"VolumeUp", Qt::Key_VolumeUp, Qt::NoModifier, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A window that asks for them (a title window that starts on Return or Space) gets
// the keys the boxes and the end button answer to as their codes, and still no other.
class KeyboardTest : public PlatformTest {};

TEST_F(KeyboardTest, AWindowThatAsksForReturnSpaceAndEscapeGetsThemAndNothingElse)
{
    auto* window = new TestWindow();
    window->takeKeys({core::kKeyReturn, core::kKeySpace, core::kKeyEscape});
    window->present();

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Up}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window, &press);
    }

    const std::vector<TestWindow::KeyDown> expected{{13, 0}, {13, 0}, {32, 0}, {27, 0}};
    EXPECT_EQ(window->keyDowns, expected);
}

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

    // As the window system hands a key over: to the window that has the focus.
    ASSERT_TRUE(waitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
    qt_handleKeyEvent(QGuiApplication::focusWindow(), QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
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
