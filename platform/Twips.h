// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/TwipRect.h"

#include <QRect>

#include <cmath>

namespace platform {

// Places and sizes arrive in twips: 1/1440 inch, 15 to a logical pixel at 96 dpi.
// Qt's own high-DPI scaling maps logical pixels to device pixels.
inline constexpr float kTwipsPerPixel = 15.0f;

// Nearest whole logical pixel; -350 twips is -23 px, 250 twips 17 px.
inline int toPixels(float twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// A control's or client area's place in whole logical pixels.
inline QRect toPixels(const core::TwipRect& place)
{
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height)};
}

inline float toTwips(int pixels)
{
    return static_cast<float>(pixels) * kTwipsPerPixel;
}

} // namespace platform
