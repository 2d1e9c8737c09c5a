// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"
#include "FontStyle.h"
#include "Handler.h"

#include "core/TwipRect.h"

#include <QTextLayout>
#include <QWidget>

#include <optional>
#include <string>

namespace platform {

class Window;

// A label of fixed size: its caption left-aligned from the top-left corner, wrapped
// at its width and clipped to its box. The caption is always plain text: markup is
// shown as typed. Never takes the focus.
//
// Not a QLabel, which lays its whole text out again on every paint: the player's
// name may be a million characters, and this label lays out only what its box can
// show, once per caption. On a scaled screen it lays the caption out in device
// pixels and draws a large bold caption's synthetic bold itself (EmboldenedText),
// which QLabel's painting cannot be told to do. So screen readers learn of it
// through LabelAccessible, as they would of a QLabel.
class Label : public QWidget {
public:
    // Without colours: the toolkit's label colours, opaque.
    Label(Window& owner, core::TwipRect place, std::u16string caption, const FontStyle& font);

    void setCaption(const std::u16string& caption);
    const std::u16string& caption() const { return caption_; }

    void setForeColour(Colour colour);
    void setBackColour(Colour colour);
    void setTransparent(bool transparent); // no back fill: what lies behind shows

    // The click event.
    Handler onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click: a left press, then its release inside the label.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::u16string caption_;
    QTextLayout layout_;       // in logical pixels
    QTextLayout deviceLayout_; // in device pixels, for a scaled screen
    qreal deviceScale_ = 0;    // the scale deviceLayout_ was made for; 0: none yet
    bool deviceBold_ = false;  // deviceLayout_ is drawn emboldened by the label itself
    bool transparent_ = false;

    // Lays the caption out again for the label's size and font.
    void relayout();
};

} // namespace platform
