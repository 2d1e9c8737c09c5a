// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Window.h"

#include "Program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QString>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

namespace {

// The keys the game reacts to, as the design's key codes. Read both ways: the first
// row of a code is the key an action presses.
constexpr std::array<std::pair<Qt::Key, std::int16_t>, 6> kKeyCodes{
    {{Qt::Key_Left, core::kKeyLeft}, {Qt::Key_Right, core::kKeyRight}, {Qt::Key_Return, core::kKeyReturn},
        {Qt::Key_Enter, core::kKeyReturn}, {Qt::Key_Escape, core::kKeyEscape}, {Qt::Key_Space, core::kKeySpace}}};

} // namespace

Window::Window(const std::u16string& caption, core::TwipRect clientPlace, std::optional<Colour> backColour)
    : QWidget(nullptr, Qt::Window)
    , lastClientHeight_(toPixels(clientPlace.height))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdU16String(caption));
    if (backColour) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, toQColor(*backColour));
        setPalette(colours);
    }
    // For a top-level widget this is the client area; the frame lies around it.
    setGeometry(toPixels(clientPlace));
}

void Window::setPicture(const Picture& picture)
{
    picture_ = picture;
    update();
}

void Window::keepAbove(Window& owner)
{
    winId();
    owner.winId();
    windowHandle()->setTransientParent(owner.windowHandle());
    owner.above_ = this;
}

void Window::trigger(core::Action action)
{
    QWidget* target
        = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : QApplication::activeWindow();
    if (target == nullptr)
        return;
    const auto* row = std::ranges::find(kKeyCodes, core::keyCode(action), &std::pair<Qt::Key, std::int16_t>::second);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, row->first, Qt::NoModifier);
        QApplication::sendEvent(target, &key);
    }
}

void Window::present()
{
    QWidget* box = QApplication::activeModalWidget();
    if (box != nullptr && box != this && QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        // A Wayland compositor gives the keyboard to each new window and lets no client
        // take it back: this one waits for the open box to close.
        connect(
            box, &QObject::destroyed, this,
            [this] {
                if (!Program::ended())
                    present();
            },
            Qt::QueuedConnection);
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    if (box != nullptr && box != this) {
        // An open box keeps the front and the keyboard; without a window manager
        // nothing but the program itself puts it back over a window it has just shown.
        box->raise();
        box->activateWindow();
        return;
    }
    raise();
    QWidget* front = above_ && above_->isVisible() ? above_.data() : this;
    front->raise();
    // Without a window manager nothing else activates it; Qt then gives the keyboard
    // to its first control that takes it.
    front->activateWindow();
}

void Window::paintEvent(QPaintEvent* /*event*/)
{
    // At its own size from the client area's top-left; the widget clips the rest.
    QPainter painter(this);
    picture_.draw(painter, picture_.size());
}

void Window::keyPressEvent(QKeyEvent* event)
{
    const auto* row = std::ranges::find(kKeyCodes, event->key(), &std::pair<Qt::Key, std::int16_t>::first);
    if (row == kKeyCodes.end() || std::ranges::find(keys_, row->second) == keys_.end()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const std::int16_t code = row->second;
    // Qt's Shift, Control and Alt flags are three bits in a row, in the order of the
    // design's shift state (1 shift, 2 control, 4 alt).
    const auto shift = static_cast<std::int16_t>((event->modifiers().toInt() >> 25) & 7);
    Program::dispatch([this, code, shift] {
        if (onKeyDown)
            onKeyDown(code, shift);
    });
}

void Window::closeEvent(QCloseEvent* event)
{
    // Qt takes a window kept above a window down with it: it stays open.
    if (above_)
        above_->windowHandle()->setTransientParent(nullptr);
    // No tick may run between the close and the window's deferred deletion.
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    QWidget::closeEvent(event);
}

void Window::resizeEvent(QResizeEvent* event)
{
    // While minimised the playfield keeps the height it had when last shown.
    if (!isMinimized())
        lastClientHeight_ = height();
    QWidget::resizeEvent(event);
}

} // namespace platform
