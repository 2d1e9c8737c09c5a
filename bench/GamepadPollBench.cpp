// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// What the gamepad's polling costs while the game runs, as a share of one core
// (user + system time over wall time, the whole process on Qt's event loop):
//   gamepad_poll_bench <seconds> <pads> [held]
//   gamepad_poll_bench <seconds> probe
// with <pads> of SDL's virtual pads plugged in (0: SDL's once-a-second look for one),
// and with "held" the first one holding right the whole time, so the repeat runs;
// "probe": no pad and SDL not loaded, the probe reading a desktop's udev database
// once a second, and what one reading takes.
#include "ProcessFigures.h"
#include "UdevDatabase.h"

#include "gamepad/Gamepad.h"
#include "gamepad/PadProbe.h"
#include "tests/gamepad/VirtualPad.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

double shareOfOneCore(int seconds)
{
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessFigures::cpuSeconds();
    QTimer::singleShot(seconds * 1000, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return (ProcessFigures::cpuSeconds() - cpuStart) / wall * 100;
}

int probe(int seconds)
{
    const UdevDatabase udev;
    const gamepad::PadProbe probe(udev.root());
    std::vector<double> readingUs;
    for (int n = 0; n < 200; ++n) {
        const auto start = std::chrono::steady_clock::now();
        if (probe.mayHavePad()) {
            std::fprintf(stderr, "the probe sees a pad in a database without one\n");
            return 1;
        }
        readingUs.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    gamepad::Gamepad gamepad(nullptr, {}, [&probe] { return probe.mayHavePad(); });
    gamepad.start();
    const double share = shareOfOneCore(seconds);
    std::printf("Gamepad with no pad, SDL not loaded, the probe once a second over a desktop's udev database, %d s: "
                "%.3f %% of one core; one reading: median %.1f us, slowest %.1f us; SDL loaded: %s\n",
        seconds, share, ProcessFigures::median(readingUs), ProcessFigures::percentile(readingUs, 1.0),
        gamepad.sdlStarted() ? "YES" : "no");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
            "usage: gamepad_poll_bench <seconds> <pads> [held]\n"
            "       gamepad_poll_bench <seconds> probe\n");
        return 2;
    }
    const int seconds = std::atoi(argv[1]);
    QCoreApplication application(argc, argv);
    if (std::strcmp(argv[2], "probe") == 0)
        return probe(seconds);
    const int padCount = std::atoi(argv[2]);
    const bool held = argc > 3 && std::strcmp(argv[3], "held") == 0;

    // As another part of the game would: pads can only be made while SDL's
    // joysticks run.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    std::vector<std::unique_ptr<VirtualPad>> pads;
    for (int i = 0; i < padCount; ++i)
        pads.push_back(std::make_unique<VirtualPad>());
    if (held && !pads.empty())
        pads.front()->press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

    long actions = 0;
    {
        gamepad::Gamepad gamepad([&actions](gamepad::Action) { ++actions; }, {}, [] { return true; });
        if (!gamepad.start()) {
            std::fprintf(stderr, "the gamepad did not start\n");
            return 1;
        }
        const double share = shareOfOneCore(seconds);
        std::printf("Gamepad polling, %d pad(s)%s, every %lld ms, %d s: %.3f %% of one core; %ld actions\n", padCount,
            held ? " holding right" : "", static_cast<long long>(gamepad.pollInterval().count()), seconds, share,
            actions);
    }
    pads.clear();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return 0;
}
