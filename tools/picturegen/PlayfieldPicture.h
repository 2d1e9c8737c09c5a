// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

// The playfield: bright cyan, soft pale clouds across the middle, and a band of ivy and
// holly leaves with red berries down each side.
class PlayfieldPicture {
public:
    static constexpr int kWidth = 370;
    static constexpr int kHeight = 500;

    // At `scale` device pixels to each of its kWidth x kHeight pixels.
    static QImage paint(int scale);
};
