// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

// A glossy unpeeled banana lying from top left (the dark stalk end, shading to green)
// to a pointed tip at the right, curving down in between. The emoji set has only a
// peeled banana standing up, so this one is rendered here, shaded as a lit tube.
class Banana {
public:
    static QImage render(int width, int height);
};
