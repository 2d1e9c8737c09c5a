// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

// The catcher: a flat cartoon wagon, orange with three windows, on three wheels that
// stand on a light cyan strip matching the playfield.
class CatcherPicture {
public:
    static constexpr int kWidth = 224;
    static constexpr int kHeight = 95;

    // At `scale` device pixels to each of its kWidth x kHeight pixels.
    static QImage paint(int scale);
};
