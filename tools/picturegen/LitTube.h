// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <functional>

// A glossy tube rendered pixel by pixel: a curved centre line, a thickness and a
// colour along it, lit from the upper left and in front, with a white highlight and
// a darker rim that keeps its outline readable when small. The banana and the
// elephant's tusks are such tubes; the ends come out round.
class LitTube {
public:
    struct Shape {
        std::function<QPointF(double)> centre; // t from 0 to 1, in pixels of the picture
        std::function<double(double)> radius;  // half the thickness at t, in pixels
        std::function<QColor(double)> colour;  // the unlit colour at t
    };

    // The tube on a transparent `size` picture, smoothed by rendering it `supersampling`
    // times larger and scaling it down.
    static QImage render(QSize size, const Shape& shape, int supersampling);
};
