// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"
#include "FontStyle.h"
#include "Handler.h"

#include "core/TwipRect.h"

#include <QLabel>
#include <QPalette>

#include <string>

namespace platform {

// A label of fixed size: its caption plain text (markup is shown as typed), left-
// aligned from the top-left corner, wrapped at its width and clipped to its box.
// Never takes the focus. Qt's own label, handed only the part of the caption its box
// can show, so a name of a million characters costs nothing per paint; the caption
// itself is kept whole. Screen readers read it as Qt's label: static text named by
// what it shows.
class Label : public QLabel {
public:
    // Without colours: the toolkit's label colours, opaque.
    Label(QWidget& owner, core::TwipRect place, std::u16string caption, const FontStyle& font);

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

private:
    void showVisiblePart();
    void setColour(QPalette::ColorRole role, const QColor& colour);

    std::u16string caption_;
};

} // namespace platform
