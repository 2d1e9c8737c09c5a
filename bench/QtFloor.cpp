// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Qt's floor: the least a Qt Widgets program does to show a window. One empty
// window; prints "painted" after its first paint, then quits and prints its peak
// resident memory and what its resident memory holds.
#include "FloorProgram.h"
#include "ProcessFigures.h"

#include <cstdio>

int main()
{
    return runFloorProgram(
        "qt_floor",
        [](QWidget& window) {
            window.resize(686, 578); // the play window's client size, in pixels
        },
        [] {
            std::printf("peak_kib %ld\n", ProcessFigures::peakResidentKiB());
            for (const auto& [kind, kib] : ProcessFigures::residentByKind())
                std::printf("kind_kib %ld %s\n", kib, kind.c_str());
        });
}
