// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

#include <cstdint>

namespace platform {

// A colour as the screens give it: 0x00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

inline QColor toQColor(Colour bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
        static_cast<int>((bbggrr >> 16) & 0xFF));
}

} // namespace platform
