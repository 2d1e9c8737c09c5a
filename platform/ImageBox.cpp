// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ImageBox.h"

#include "Twips.h"
#include "Window.h"

#include <QPainter>

#include <utility>

namespace platform {

ImageBox::ImageBox(Window& owner, core::TwipRect place, bool stretch, Picture picture)
    : QWidget(&owner)
    , place_(place)
    , stretch_(stretch)
    , picture_(std::move(picture))
{
    // Like any QWidget, it fills no background and takes no focus: only the picture's
    // opaque pixels are painted, what lies behind shows.
    applyGeometry();
    // Created front to back: each box goes under the controls made before it.
    lower();
    show();
}

void ImageBox::setPicture(const Picture& picture)
{
    if (picture_.sharesPixelsWith(picture) || (picture_.isNull() && picture.isNull()))
        return;
    picture_ = picture;
    if (!stretch_)
        applyGeometry();
    update();
}

void ImageBox::moveTo(float left, float top)
{
    place_.left = left;
    place_.top = top;
    applyGeometry();
}

void ImageBox::applyGeometry()
{
    // Not stretched, the box takes the picture's own size.
    if (!stretch_ && !picture_.isNull()) {
        place_.width = toTwips(picture_.size().width());
        place_.height = toTwips(picture_.size().height());
    }
    setGeometry(toPixels(place_));
}

void ImageBox::paintEvent(QPaintEvent* /*event*/)
{
    // Stretched to the box, or at the picture's own size.
    QPainter painter(this);
    picture_.draw(painter, stretch_ ? size() : picture_.size());
}

} // namespace platform
