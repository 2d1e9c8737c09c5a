// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

// A picture of palette indexes with its 256-entry colour table, ready for a GIF.
struct IndexedImage {
    static constexpr int kNoTransparency = -1;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indexes; // row by row, width * height
    std::array<QRgb, 256> palette{};
    int transparentIndex = kNoTransparency;
};
