// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <utility>

// Checks that hold for a picture at either of its sizes.

// A sprite shows what lies behind it all round its figure, and its figure in the
// middle.
inline void expectSeeThroughCornersAndOpaqueCentre(const QImage& decoded)
{
    const QImage image = decoded.convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{right, 0}, std::pair{0, bottom}, std::pair{right, bottom}})
        EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << "corner " << x << "," << y;
    EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
}

// Pixels that would let what lies behind show through.
inline int seeThroughPixels(const QImage& decoded)
{
    const QImage image = decoded.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 255 ? 1 : 0;
    return count;
}
