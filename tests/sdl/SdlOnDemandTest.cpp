// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// A program that links the sound and the gamepad, as the game does, and not SDL:
// SDL enters the process only when one of them needs it.
#include "gamepad/Gamepad.h"
#include "sound/Sound.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

bool sdlInTheProcess()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("/libSDL2") != std::string::npos)
            return true;
    }
    return false;
}

TEST(SdlOnDemand, EntersTheProcessOnlyWhenTheSoundOpensOrTheGamepadStarts)
{
    int argc = 1;
    char name[] = "sdl_on_demand_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    EXPECT_FALSE(sdlInTheProcess());

    gamepad::Gamepad gamepad(nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sound::Sound sound(sound::Sound::Mode::Cues);
    EXPECT_FALSE(sdlInTheProcess());

    ASSERT_TRUE(sound.open());
    EXPECT_TRUE(sdlInTheProcess());
    EXPECT_TRUE(gamepad.start());
}

} // namespace
