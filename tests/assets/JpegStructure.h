// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <vector>

// The header segments of a JPEG file, read straight from its bytes: the JFIF density
// and the frame's coding process, precision and sampling factors.
struct JpegStructure {
    struct Component {
        int id = 0;
        int horizontalSampling = 0;
        int verticalSampling = 0;
    };

    bool startOfImage = false;
    bool jfif = false;
    int densityUnits = -1; // 0 none, 1 dots per inch, 2 dots per cm
    int xDensity = 0;
    int yDensity = 0;
    std::vector<int> frameMarkers; // every SOFn marker met, e.g. 0xc0 for baseline
    int precision = 0;
    int width = 0;
    int height = 0;
    std::vector<Component> components;

    static JpegStructure parse(const QByteArray& bytes);
};
