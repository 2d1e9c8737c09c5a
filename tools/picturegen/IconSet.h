// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "CompositeFigures.h"

#include <QImage>

#include <array>

// The application icon: the game's apple, drawn for each size from the full-size
// figure, so that the large icons keep edges about a pixel wide.
class IconSet {
public:
    // The sizes the game ships its icon in (the build's list).
    static constexpr std::array kSizes{KUWANTERA_ICON_SIZES};

    // A square `size` x `size` picture with alpha.
    static QImage paint(const CompositeFigures& figures, int size);
};
