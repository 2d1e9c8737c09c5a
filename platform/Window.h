// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"
#include "Picture.h"

#include "core/TwipRect.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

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
    // `clientPlace`: the client area's top-left on the screen and its size, in
    // twips; the frame lies around it. No back colour: the toolkit's window colour.
    Window(const std::u16string& caption, core::TwipRect clientPlace, std::optional<Colour> backColour);

    // Drawn at its own size from the client area's top-left, clipped, under every
    // control.
    void setPicture(const Picture& picture);

    // The client area's current height in twips; while the window is minimised, the
    // last height it had when shown.
    float clientHeight() const;
    float clientWidth() const;

    // The key-down event: a 16-bit virtual-key code (37 left, 38 up, 39 right,
    // 40 down, ...) and the shift state (1 shift, 2 control, 4 alt); once per press
    // and once per automatic repeat.
    virtual void keyDown(std::int16_t keyCode, std::int16_t shift);

    // The load event: runs once, after the design layout exists and before the
    // window first becomes visible.
    virtual void load();

    // Makes the window visible, raises it and gives it the keyboard focus, also on X
    // without a window manager.
    void present();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    // Takes the keyboard itself only while none of its controls can.
    void takeFocusOnlyWithoutControls();

    Picture picture_;
    int lastClientHeight_; // pixels
};

} // namespace platform
