// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The rules by which the program's parts share SDL, as the loader keeps them for
// every part: the signals left alone, each hold on a subsystem given back alone, each
// part's events taken alone. SDL's own API, linked here, stands for the rest of the
// process.
#include "sdl/Library.h"
#include "sdl/Subsystem.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <vector>

namespace {

TEST(SdlLibrary, AnyPartsStartLeavesCtrlCAndSigtermToTheProgram)
{
    sdl::Library sdl;
    ASSERT_TRUE(sdl.load());
    // The event subsystem, which every other starts with, is where SDL would take them.
    sdl::Subsystem events(sdl, SDL_INIT_EVENTS);
    ASSERT_TRUE(events.held()) << SDL_GetError();
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action = {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST(SdlLibrary, EachHoldGivesBackOnlyWhatItTook)
{
    // The gamepad and another part, each with its own loader.
    sdl::Library anotherPartsSdl;
    sdl::Library gamepadsSdl;
    ASSERT_TRUE(anotherPartsSdl.load());
    ASSERT_TRUE(gamepadsSdl.load());
    // The other part's joysticks are the gamepad's too; its timers are its own.
    constexpr Uint32 kOthers = SDL_INIT_TIMER | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS;
    {
        sdl::Subsystem others(anotherPartsSdl, SDL_INIT_TIMER | SDL_INIT_JOYSTICK);
        ASSERT_TRUE(others.held()) << SDL_GetError();
        {
            sdl::Subsystem controllers(gamepadsSdl, SDL_INIT_GAMECONTROLLER);
            ASSERT_TRUE(controllers.held()) << SDL_GetError();
            EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), kOthers | SDL_INIT_GAMECONTROLLER);
        }
        EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), kOthers);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0U);
}

TEST(SdlLibrary, APartTakesOnlyItsOwnKindsOfEventAndLeavesTheOthersInTheQueue)
{
    sdl::Library sdl;
    ASSERT_TRUE(sdl.load());
    sdl::Subsystem events(sdl, SDL_INIT_EVENTS);
    ASSERT_TRUE(events.held()) << SDL_GetError();
    // In the order pushed: the controller range's first and one inside it, and the
    // kinds just past it, of the audio and of the program's own.
    const std::vector<Uint32> pushed
        = {SDL_USEREVENT, SDL_JOYAXISMOTION, SDL_FINGERDOWN, SDL_CONTROLLERDEVICEADDED, SDL_AUDIODEVICEADDED};
    for (Uint32 type : pushed) {
        SDL_Event event = {};
        event.type = type;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    std::vector<Uint32> taken;
    SDL_Event event;
    while (sdl.takeEvent(sdl::kControllerEvents, event))
        taken.push_back(event.type);
    EXPECT_EQ(taken, (std::vector<Uint32>{SDL_JOYAXISMOTION, SDL_CONTROLLERDEVICEADDED}));

    std::vector<Uint32> left;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        left.push_back(event.type);
    EXPECT_EQ(left, (std::vector<Uint32>{SDL_USEREVENT, SDL_FINGERDOWN, SDL_AUDIODEVICEADDED}));
}

} // namespace
