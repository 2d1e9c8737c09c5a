// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Picture.h"

#include "core/TwipRect.h"

#include <QWidget>

namespace platform {

class Window;

// An image box. Stretch on: the picture is scaled to the box in width and height
// independently, smoothly. Stretch off: the box takes the picture's own size, one
// picture pixel to one logical pixel (smoothly scaled for a screen of another
// scale). Transparent pixels are never painted; a box without a picture draws
// nothing. Never takes the focus.
class ImageBox : public QWidget {
public:
    ImageBox(Window& owner, core::TwipRect place, bool stretch, Picture picture = {});

    // Shares the picture's pixels; handing over the picture a box already shows
    // does nothing.
    void setPicture(const Picture& picture);
    const Picture& picture() const { return picture_; }

    // The design's visible flag (kept also while the window is not yet shown).
    void setShown(bool shown) { setVisible(shown); }
    bool shown() const { return !isHidden(); }

    void moveTo(float left, float top); // twips
    float left() const { return place_.left; }
    float top() const { return place_.top; }
    float boxWidth() const { return place_.width; }
    float boxHeight() const { return place_.height; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyGeometry();

    core::TwipRect place_;
    bool stretch_;
    Picture picture_;
};

} // namespace platform
