// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

// One figure of a collage: which, where its centre stands, and its longer side, in pixels.
struct Placement {
    const char* figure; // a name for CompositeFigures::figure
    double x;
    double y;
    double size;
};
