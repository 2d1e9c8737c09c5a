// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Window.h"

#include "Program.h"
#include "Timer.h"
#include "Twips.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QString>

#include <algorithm>
#include <array>

namespace platform {

namespace {

struct KeyCode {
    int qtKey;
    std::int16_t virtualKey;
};

// Qt keys whose Windows virtual-key code differs from the Qt key value. Letters
// (65-90), digits (48-57) and Space (32) share their values and need no row.
constexpr std::array kKeyCodes{
    KeyCode{Qt::Key_Backspace, 8},
    KeyCode{Qt::Key_Tab, 9},
    KeyCode{Qt::Key_Backtab, 9},
    KeyCode{Qt::Key_Clear, 12},
    KeyCode{Qt::Key_Return, 13},
    KeyCode{Qt::Key_Enter, 13},
    KeyCode{Qt::Key_Shift, 16},
    KeyCode{Qt::Key_Control, 17},
    KeyCode{Qt::Key_Alt, 18},
    KeyCode{Qt::Key_Pause, 19},
    KeyCode{Qt::Key_CapsLock, 20},
    KeyCode{Qt::Key_Escape, 27},
    KeyCode{Qt::Key_PageUp, 33},
    KeyCode{Qt::Key_PageDown, 34},
    KeyCode{Qt::Key_End, 35},
    KeyCode{Qt::Key_Home, 36},
    KeyCode{Qt::Key_Left, 37},
    KeyCode{Qt::Key_Up, 38},
    KeyCode{Qt::Key_Right, 39},
    KeyCode{Qt::Key_Down, 40},
    KeyCode{Qt::Key_Select, 41},
    KeyCode{Qt::Key_Print, 44},
    KeyCode{Qt::Key_Insert, 45},
    KeyCode{Qt::Key_Delete, 46},
    KeyCode{Qt::Key_Help, 47},
    KeyCode{Qt::Key_Meta, 91},
    KeyCode{Qt::Key_Menu, 93},
    KeyCode{Qt::Key_Sleep, 95},
    KeyCode{Qt::Key_NumLock, 144},
    KeyCode{Qt::Key_ScrollLock, 145},
    // Punctuation of the US layout, shifted or not, as its key's code.
    KeyCode{Qt::Key_Semicolon, 186},
    KeyCode{Qt::Key_Colon, 186},
    KeyCode{Qt::Key_Equal, 187},
    KeyCode{Qt::Key_Plus, 187},
    KeyCode{Qt::Key_Comma, 188},
    KeyCode{Qt::Key_Less, 188},
    KeyCode{Qt::Key_Minus, 189},
    KeyCode{Qt::Key_Underscore, 189},
    KeyCode{Qt::Key_Period, 190},
    KeyCode{Qt::Key_Greater, 190},
    KeyCode{Qt::Key_Slash, 191},
    KeyCode{Qt::Key_Question, 191},
    KeyCode{Qt::Key_QuoteLeft, 192},
    KeyCode{Qt::Key_AsciiTilde, 192},
    KeyCode{Qt::Key_BracketLeft, 219},
    KeyCode{Qt::Key_BraceLeft, 219},
    KeyCode{Qt::Key_Backslash, 220},
    KeyCode{Qt::Key_Bar, 220},
    KeyCode{Qt::Key_BracketRight, 221},
    KeyCode{Qt::Key_BraceRight, 221},
    KeyCode{Qt::Key_Apostrophe, 222},
    KeyCode{Qt::Key_QuoteDbl, 222},
    // Shifted digits of the US layout.
    KeyCode{Qt::Key_ParenRight, 48},
    KeyCode{Qt::Key_Exclam, 49},
    KeyCode{Qt::Key_At, 50},
    KeyCode{Qt::Key_NumberSign, 51},
    KeyCode{Qt::Key_Dollar, 52},
    KeyCode{Qt::Key_Percent, 53},
    KeyCode{Qt::Key_AsciiCircum, 54},
    KeyCode{Qt::Key_Ampersand, 55},
    KeyCode{Qt::Key_Asterisk, 56},
    KeyCode{Qt::Key_ParenLeft, 57},
};

// Keys of the numeric keypad whose code differs from the main keyboard's.
constexpr std::array kKeypadCodes{
    KeyCode{Qt::Key_0, 96},
    KeyCode{Qt::Key_1, 97},
    KeyCode{Qt::Key_2, 98},
    KeyCode{Qt::Key_3, 99},
    KeyCode{Qt::Key_4, 100},
    KeyCode{Qt::Key_5, 101},
    KeyCode{Qt::Key_6, 102},
    KeyCode{Qt::Key_7, 103},
    KeyCode{Qt::Key_8, 104},
    KeyCode{Qt::Key_9, 105},
    KeyCode{Qt::Key_Asterisk, 106},
    KeyCode{Qt::Key_Plus, 107},
    KeyCode{Qt::Key_Minus, 109},
    KeyCode{Qt::Key_Period, 110},
    KeyCode{Qt::Key_Comma, 110},
    KeyCode{Qt::Key_Slash, 111},
};

constexpr std::int16_t kF1 = 112;
constexpr int kFunctionKeys = 24; // F1-F24: 112-135

constexpr std::int16_t kShiftMask = 1;
constexpr std::int16_t kControlMask = 2;
constexpr std::int16_t kAltMask = 4;

template <std::size_t N> std::int16_t lookUp(const std::array<KeyCode, N>& table, int qtKey)
{
    for (const KeyCode& row : table) {
        if (row.qtKey == qtKey)
            return row.virtualKey;
    }
    return 0;
}

} // namespace

std::int16_t virtualKeyCode(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        || qtKey == Qt::Key_Space)
        return static_cast<std::int16_t>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
        return static_cast<std::int16_t>(kF1 + (qtKey - Qt::Key_F1));
    return lookUp(kKeyCodes, qtKey);
}

std::int16_t virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const std::int16_t code = lookUp(kKeypadCodes, qtKey))
            return code;
    }
    return virtualKeyCode(qtKey);
}

std::int16_t shiftState(Qt::KeyboardModifiers modifiers)
{
    std::int16_t state = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        state |= kShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier))
        state |= kControlMask;
    if (modifiers.testFlag(Qt::AltModifier))
        state |= kAltMask;
    return state;
}

Window::Window(const std::u16string& caption, core::TwipRect clientPlace, std::optional<Colour> backColour)
    : QWidget(nullptr, Qt::Window)
    , lastClientHeight_(toPixels(clientPlace.height))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Labels and image boxes never take the focus, so a window of them alone does;
    // one with a push button gives this up once the button exists.
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString::fromStdU16String(caption));
    if (backColour) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, toQColor(*backColour));
        setPalette(colours);
    }
    setAutoFillBackground(true);
    // For a top-level widget this is the client area; the frame lies around it.
    setGeometry(toPixels(clientPlace.left), toPixels(clientPlace.top), toPixels(clientPlace.width),
        toPixels(clientPlace.height));
}

void Window::setPicture(const Picture& picture)
{
    // The window alone shows its picture: kept only as it is drawn here.
    picture_ = picture.preparedFor(picture.size(), devicePixelRatioF());
    update();
}

float Window::clientHeight() const
{
    return toTwips(lastClientHeight_);
}

float Window::clientWidth() const
{
    return toTwips(width());
}

void Window::keyDown(std::int16_t /*keyCode*/, std::int16_t /*shift*/) {}

void Window::load() {}

void Window::present()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // Without a window manager nothing hands the focus over: give it to the first
    // control that takes it (a push button), else to the window itself.
    QWidget* target = focusWidget();
    if (target == nullptr) {
        for (QWidget* next = nextInFocusChain(); next != nullptr && next != this; next = next->nextInFocusChain()) {
            if (isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled()
                && next->isVisibleTo(this)) {
                target = next;
                break;
            }
        }
    }
    if (target != nullptr) {
        // The control has the keyboard from the start: let the style show it as it
        // would after a Tab, so the player sees that Return presses it.
        setAttribute(Qt::WA_KeyboardFocusChange);
        target->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        setFocus(Qt::ActiveWindowFocusReason);
    }
}

void Window::paintEvent(QPaintEvent* /*event*/)
{
    if (picture_.isNull())
        return;
    // At its own size from the client area's top-left; the widget clips the rest.
    QPainter painter(this);
    picture_.drawAt(painter, picture_.size());
}

void Window::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    const std::int16_t keyCode = virtualKeyCode(event->key(), event->modifiers());
    const std::int16_t shift = shiftState(event->modifiers());
    Program::dispatch([this, keyCode, shift] { keyDown(keyCode, shift); });
}

void Window::resizeEvent(QResizeEvent* event)
{
    // While minimised the playfield keeps the height it had when last shown.
    if (!isMinimized())
        lastClientHeight_ = height();
    QWidget::resizeEvent(event);
}

void Window::childEvent(QChildEvent* event)
{
    // A control is polished before the window first shows, so the policy is settled
    // before the window can be activated.
    if (event->polished() || event->removed())
        takeFocusOnlyWithoutControls();
    QWidget::childEvent(event);
}

void Window::takeFocusOnlyWithoutControls()
{
    // Were the window itself in the focus chain, a button's arrow keys, Tab or a
    // click on the picture would move the focus off the button onto the window,
    // where Return and Space do nothing.
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const bool controlTakesFocus = std::any_of(controls.begin(), controls.end(), [](const QWidget* control) {
        // A box it owns is a window of its own, with a focus of its own.
        return !control->isWindow() && (control->focusPolicy() & Qt::TabFocus) != 0;
    });
    setFocusPolicy(controlTakesFocus ? Qt::NoFocus : Qt::StrongFocus);
}

void Window::closeEvent(QCloseEvent* event)
{
    // Closed through the frame: no tick may run before the deferred deletion.
    for (QObject* child : children()) {
        if (auto* timer = dynamic_cast<Timer*>(child))
            timer->setEnabled(false);
    }
    QWidget::closeEvent(event);
}

} // namespace platform
