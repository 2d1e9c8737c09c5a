// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"
#include "Picture.h"
#include "Program.h"
#include "Twips.h"

#include "core/Action.h"
#include "core/TwipRect.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A top-level window with a resizable frame (minimise, maximise, close). Its
// controls are created with it as its children, in the design's front-to-back
// order: each label or image box is drawn under those created before it; push
// buttons are drawn over everything.
//
// Closing it through the frame destroys it with its controls and runs none of the
// program's handlers. Created and shown through FormInstance.
class Window : public QWidget {
public:
    // A key-down: the key code and the shift state (1 shift, 2 control, 4 alt).
    using KeyHandler = std::function<void(std::int16_t keyCode, std::int16_t shift)>;

    // `clientPlace`: the client area's top-left on the screen and its size, in
    // twips; the frame lies around it. No back colour: the toolkit's window colour.
    Window(const std::u16string& caption, core::TwipRect clientPlace, std::optional<Colour> backColour);

    // Drawn at its own size from the client area's top-left, clipped, under every
    // control.
    void setPicture(const Picture& picture);

    // The client area's current height in twips; while the window is minimised, the
    // last height it had when shown.
    float clientHeight() const { return toTwips(lastClientHeight_); }
    float clientWidth() const { return toTwips(width()); }

    // The key codes whose key-downs reach onKeyDown while the window is active, once
    // per press and per automatic repeat; every other key does nothing here.
    void takeKeys(std::initializer_list<std::int16_t> keyCodes) { keys_.insert(keys_.end(), keyCodes); }

    // Keeps this window above `owner`, as a box stays above the window it belongs
    // to; it stays open when `owner` closes.
    void keepAbove(Window& owner);

    // A gamepad's or any other device's action, taken by the active window the one way
    // it takes the keyboard: as the action's key, to whatever there has the keyboard
    // (a box's button, the end button) or else the window itself.
    static void trigger(core::Action action);

    // Makes the window visible, raises it and activates it, also on X without a
    // window manager; a window kept above it comes to the front and takes the
    // keyboard instead, as a box does over its owner. While a modal box is open the
    // box keeps the front and the keyboard: the window shows beneath it, or on
    // Wayland once it has closed.
    void present();

    // The load event: runs once, after the design layout exists and before the window
    // first becomes visible.
    Handler onLoad;
    KeyHandler onKeyDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Picture picture_;
    int lastClientHeight_; // pixels
    std::vector<std::int16_t> keys_;
    QPointer<Window> above_; // the window kept above this one, if any
};

} // namespace platform
