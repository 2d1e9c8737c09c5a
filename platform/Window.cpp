// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Window.h"

#include "Program.h"
#include "Twips.h"
#include "VirtualKeyCodes.h"

#include <QChildEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QString>

#include <algorithm>

namespace platform {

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
    setGeometry(toPixels(clientPlace));
}

void Window::setPicture(const Picture& picture)
{
    picture_ = picture;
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
        // The control has the keyboard from the start: the style is to show it as it
        // would after a Tab, so the player sees that Return presses it (eventFilter).
        target->installEventFilter(this);
        target->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    // Qt after 6.8 (6.11 does) clears the window's keyboard-focus mark on every focus
    // change but Tab or a shortcut, the activation's included, and the control gets
    // the focus only once the window is active: so mark the window when that focus
    // arrives, before the control repaints.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
        setAttribute(Qt::WA_KeyboardFocusChange);
    return QWidget::eventFilter(watched, event);
}

void Window::paintEvent(QPaintEvent* /*event*/)
{
    // At its own size from the client area's top-left; the widget clips the rest.
    QPainter painter(this);
    picture_.draw(painter, picture_.size());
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

} // namespace platform
