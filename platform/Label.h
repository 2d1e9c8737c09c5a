// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "LabelStyle.h"
#include "Program.h"

#include "core/TwipRect.h"

#include <QLabel>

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
    Label(QWidget& owner, core::TwipRect place, std::u16string caption, const LabelStyle& style);

    void setCaption(const std::u16string& caption);
    const std::u16string& caption() const { return caption_; }

    // Asks a running screen reader to say `message` now, whatever has the focus, on
    // behalf of this label; with no screen reader it costs nothing. Qt learned to ask
    // this in 6.8: before it, a screen reader learns of a new caption only as the
    // label's name, when it next reads the label.
    void announce(const std::u16string& message);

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

    std::u16string caption_;
};

} // namespace platform
