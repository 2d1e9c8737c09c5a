// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The game on a system without SDL, which the package only recommends: the build puts
// a library of SDL's name but none of its functions first on the loader's path.
#include "gamepad/Gamepad.h"
#include "sound/Sound.h"
#include "tests/sound/StderrCapture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

TEST(SdlMissing, SoundAskedForSaysSoInOneLineWhileThePadLooksInSilence)
{
    int argc = 1;
    char name[] = "sdl_missing_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    StderrCapture capture(
        (std::filesystem::temp_directory_path() / ("kuwantera-stderr-" + std::to_string(getpid()))).string());

    gamepad::Gamepad pad([](core::Action /*action*/) {});
    EXPECT_FALSE(pad.start());
    sound::Sound sound(sound::Sound::Mode::ByEar);
    EXPECT_FALSE(sound.open());
    EXPECT_FALSE(sound.open()); // asked again, as when a screen reader turns play by ear on

    EXPECT_EQ(
        capture.text(), "kuwantera: SDL 2 (libSDL2-2.0.so.0) could not be opened: the game plays without sound\n");
}

} // namespace
