// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "PacedGame.h"
#include "Render.h"
#include "StderrCapture.h"

#include "sound/AudioFormat.h"
#include "sound/Sound.h"
#include "tests/support/Ear.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace {

// The real sound, opened on SDL's disk driver: what the game hands the device is
// written to a file, in real time, and read back here.
class SoundStream : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = std::filesystem::temp_directory_path() / ("kuwantera-stream-" + std::to_string(getpid()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove(path_); }

    // Closes the device and reads what it was handed.
    std::vector<float> closeAndRead()
    {
        sound.reset();
        std::ifstream in(path_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    std::filesystem::path path_;
    std::unique_ptr<sound::Sound> sound;
};

float peakOf(std::span<const float> samples)
{
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// The stretches of at least 20 ms where something sounds, in frames.
struct Sounding {
    long first;
    long last;
    double left; // energy in each channel
    double right;
};

std::vector<Sounding> soundings(std::span<const float> stream)
{
    std::vector<Sounding> found;
    std::optional<Sounding> open;
    long quiet = 0;
    for (long frame = 0; frame < static_cast<long>(stream.size() / 2); ++frame) {
        const float left = stream[2 * frame];
        const float right = stream[2 * frame + 1];
        if (std::abs(left) > 1e-4f || std::abs(right) > 1e-4f) {
            if (!open)
                open = Sounding{frame, frame, 0, 0};
            open->last = frame;
            open->left += left * left;
            open->right += right * right;
            quiet = 0;
        } else if (open && ++quiet > sound::kSampleRate / 50) {
            found.push_back(*open);
            open.reset();
        }
    }
    if (open)
        found.push_back(*open);
    return found;
}

TEST_F(SoundStream, WithSoundEachCueSoundsOnceWhereItHappensForUnderHalfASecond)
{
    sound = std::make_unique<sound::Sound>(sound::Sound::Mode::Cues);
    ASSERT_TRUE(sound->open());
    core::PlayState state;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    sound->gameStarted();
    sound->catcherMoved(state); // no click without play by ear
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    sound->ticked(state, {0, 1, core::Landing::Caught});
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    sound->ticked(state, {5, 4, core::Landing::Caught});
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const std::vector<float> stream = closeAndRead();

    EXPECT_LE(peakOf(stream), sound::kCeiling);
    const std::vector<Sounding> found = soundings(stream);
    ASSERT_EQ(found.size(), 3u);
    const double expectedSeconds[] = {0.45, 0.235, 0.26}; // start, fruit caught, animal caught
    for (std::size_t n = 0; n < found.size(); ++n) {
        const double seconds = static_cast<double>(found[n].last - found[n].first + 1) / sound::kSampleRate;
        EXPECT_NEAR(seconds, expectedSeconds[n], 0.01) << "cue " << n;
    }
    EXPECT_NEAR(found[0].left / found[0].right, 1.0, 1e-3); // the start, centred
    // Lanes 0 and 5 from their design places, a catch window and more in from the edges.
    const auto pan = [](const Sounding& s) { return std::atan2(std::sqrt(s.right), std::sqrt(s.left)) / (M_PI / 2); };
    EXPECT_NEAR(pan(found[1]), 690 / 5910.0, 0.005);
    EXPECT_NEAR(pan(found[2]), 5490 / 5910.0, 0.005);
}

TEST_F(SoundStream, ByEarTheStreamTellsEachObjectAndEveryClickWithoutClipping)
{
    sound = std::make_unique<sound::Sound>(sound::Sound::Mode::ByEar);
    ASSERT_TRUE(sound->open());
    PacedGame game(*sound);
    game.play(150);
    game.end();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::vector<float> stream = closeAndRead();
    ASSERT_GT(stream.size(), 2u * sound::kSampleRate * 2); // seconds of it, however loaded the machine
    EXPECT_LE(peakOf(stream), sound::kCeiling);

    Ear ear;
    std::vector<std::pair<int, bool>> heard; // runs of the same object, 30 ms or longer
    std::pair<int, bool> current{-1, false};
    int run = 0;
    bool silenceBetween = true; // the same lane and kind again is a new object after a silence
    for (std::size_t at = 0; at + 2 * 240 <= stream.size(); at += 2 * 240) {
        ear.listen(std::span(stream).subspan(at, 2 * 240));
        const Ear::Object object = ear.object();
        const std::pair<int, bool> now
            = object.heard ? std::pair{laneHeardAt(object.pan), object.fruit} : std::pair{-1, false};
        run = now == current ? run + 1 : 1;
        current = now;
        if (run == 6 && now.first < 0)
            silenceBetween = true;
        if (run == 6 && now.first >= 0 && (silenceBetween || heard.back() != now)) {
            heard.push_back(now);
            silenceBetween = false;
        }
    }
    EXPECT_EQ(heard, game.objects());
    // Each click where the catcher then stood, in order. Presses 30 ms apart share
    // a buffer when a loaded machine holds the audio thread back, and then sound as
    // one (the offline test hears every click apart).
    EXPECT_GE(ear.clicks().size() * 3, game.presses.size());
    std::size_t press = 0;
    for (const Ear::Click& click : ear.clicks()) {
        while (press < game.presses.size() && std::abs(game.presses[press].pan - click.pan) > 0.02f)
            ++press;
        ASSERT_LT(press, game.presses.size()) << "a click at pan " << click.pan << " no press matches";
        ++press;
    }
}

TEST_F(SoundStream, OpenedAloneLeavesCtrlCAndSigtermToTheProgram)
{
    sound = std::make_unique<sound::Sound>(sound::Sound::Mode::Cues);
    ASSERT_TRUE(sound->open());
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action = {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST_F(SoundStream, SharesSdlWithTheGamepadAndWhoeverElseUsesIt)
{
    // Others hold SDL's subsystems too (the gamepad its joysticks, perhaps the
    // audio): the sound gives back only its own hold.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_AUDIO), 0) << SDL_GetError();
    sound = std::make_unique<sound::Sound>(sound::Sound::Mode::Cues);
    ASSERT_TRUE(sound->open());
    sound.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK | SDL_INIT_AUDIO), static_cast<Uint32>(SDL_INIT_JOYSTICK | SDL_INIT_AUDIO));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    // Alone, it leaves SDL's audio as it found it.
    sound = std::make_unique<sound::Sound>(sound::Sound::Mode::Cues);
    ASSERT_TRUE(sound->open());
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    sound.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_NE(SDL_WasInit(SDL_INIT_JOYSTICK), 0u);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

} // namespace
