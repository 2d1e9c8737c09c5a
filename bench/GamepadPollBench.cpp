// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// What the gamepad's polling costs while the game runs, as a share of one core
// (user + system time over wall time, the whole process on Qt's event loop):
//   gamepad_poll_bench <seconds> <pads> [held]
// with <pads> of SDL's virtual pads plugged in (0: SDL's once-a-second look for one),
// and with "held" the first one holding right the whole time, so the repeat runs.
#include "ProcessFigures.h"

#include "gamepad/Gamepad.h"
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: gamepad_poll_bench <seconds> <pads> [held]\n");
        return 2;
    }
    const int seconds = std::atoi(argv[1]);
    QCoreApplication application(argc, argv);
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
        gamepad::Gamepad gamepad([&actions](core::Action) { ++actions; });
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
