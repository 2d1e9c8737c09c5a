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

TEST(SdlOnDemand, EntersTheProcessOnlyWhenAPadMayBeThereOrTheSoundOpens)
{
    int argc = 1;
    char name[] = "sdl_on_demand_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    EXPECT_FALSE(sdlInTheProcess());

    gamepad::Gamepad noPad(nullptr, {}, [] { return false; });
    ASSERT_TRUE(noPad.start());
    EXPECT_FALSE(noPad.sdlStarted());
    EXPECT_FALSE(sdlInTheProcess());

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sound::Sound sound(sound::Sound::Mode::Cues);
    ASSERT_TRUE(sound.open());
    EXPECT_TRUE(sdlInTheProcess());

    gamepad::Gamepad aPad(nullptr, {}, [] { return true; });
    ASSERT_TRUE(aPad.start());
    EXPECT_TRUE(aPad.sdlStarted());
}

} // namespace
