// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// What the gamepad's start of SDL costs the game, which pays it after the title
// window's first paint: loading SDL 2 with the libraries it needs, then SDL's game
// controller subsystem. Like the game, it starts the gamepad once its window has been
// painted, on the platform QT_QPA_PLATFORM names, and is not linked to SDL.
//   gamepad_start_bench
#include "FloorProgram.h"
#include "ProcessFigures.h"

#include "gamepad/Gamepad.h"

#include <QLibrary>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void measure()
{
    const long residentBefore = ProcessFigures::residentKiB();
    const long peakBefore = ProcessFigures::peakResidentKiB();
    const long heapBefore = ProcessFigures::status("RssAnon");
    const long threadsBefore = ProcessFigures::status("Threads");

    // The library first, on its own, so the start below is SDL's initialisation alone.
    QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
    auto start = Clock::now();
    const bool loaded = sdl.load();
    const double loadMs = msSince(start);
    const long residentLoaded = ProcessFigures::residentKiB();

    gamepad::Gamepad gamepad(nullptr);
    start = Clock::now();
    const bool started = gamepad.start();
    const double initMs = msSince(start);
    const long residentStarted = ProcessFigures::residentKiB();
    const long heapStarted = ProcessFigures::status("RssAnon");

    std::printf("Gamepad start after the first paint: %s; loading SDL %.2f ms, +%ld KiB resident; its game "
                "controller start %.2f ms, +%ld KiB; together %.2f ms, +%ld KiB resident (+%ld KiB "
                "anonymous, the rest libraries' pages), peak %ld -> %ld KiB; threads %ld -> %ld\n",
        loaded && started ? "started" : "FAILED", loadMs, residentLoaded - residentBefore, initMs,
        residentStarted - residentLoaded, loadMs + initMs, residentStarted - residentBefore, heapStarted - heapBefore,
        peakBefore, ProcessFigures::peakResidentKiB(), threadsBefore, ProcessFigures::status("Threads"));
}

} // namespace

int main()
{
    return runFloorProgram(
        "gamepad_start_bench",
        [](QWidget& window) {
            window.resize(686, 578); // the play window's client size, in pixels
        },
        measure);
}
