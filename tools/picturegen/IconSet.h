#pragma once

#include "CompositeFigures.h"

#include <QImage>

#include <array>

// The application icon: the game's apple, drawn for each size from the full-size
// figure, so that the large icons keep edges about a pixel wide.
class IconSet {
public:
    static constexpr std::array<int, 6> kSizes{16, 32, 48, 64, 128, 256};

    // A square `size` x `size` picture with alpha.
    static QImage paint(const CompositeFigures& figures, int size);
};
