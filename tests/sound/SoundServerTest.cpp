// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "PacedGame.h"
#include "PulseServer.h"
#include "StderrCapture.h"

#include "sound/AudioFormat.h"
#include "sound/CueBank.h"
#include "sound/Sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Against a real PulseAudio server of the test's own: what a desktop's per-application
// volume sees, what the server receives, and the faults a player meets.
class SoundServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PulseServer::installed())
            GTEST_SKIP() << "pulseaudio is not installed (make test installs it)";
    }
};

TEST_F(SoundServer, ListsTheGameByItsNameAndIconAndReceivesItsSamples)
{
    PulseServer server;
    ASSERT_TRUE(server.ready());
    sound::Sound::setStreamEnvironment(); // as the program does at its start
    sound::Sound sound(sound::Sound::Mode::Cues);
    ASSERT_TRUE(sound.open());

    // Record what reaches the null sink while the start cue plays, again and again
    // (the recorder takes a moment to start).
    const std::string recording = (server.folder() / "recorded.raw").string();
    std::thread recorder([&] {
        // timeout ends the recorder, so its status says nothing; the samples will.
        [[maybe_unused]] const int status = std::system(
            ("timeout 3.5 parec -d captured.monitor --latency-msec=20 --raw --format=float32le --rate=48000 "
             "--channels=2 > "
                + recording + " 2>/dev/null")
                .c_str());
    });
    for (int n = 0; n < 6; ++n) {
        std::this_thread::sleep_for(500ms);
        sound.gameStarted();
    }
    const std::string inputs = PulseServer::output("pactl list sink-inputs");
    const std::string clients = PulseServer::output("pactl list clients");
    recorder.join();

    EXPECT_NE(inputs.find("application.name = \"クワンテラ\""), std::string::npos) << inputs;
    EXPECT_NE(inputs.find("application.icon_name = \"io.github.velkaro.Kuwantera\""), std::string::npos) << inputs;
    EXPECT_NE(inputs.find("float32le 2ch 48000Hz"), std::string::npos) << inputs;
    EXPECT_NE(clients.find("application.name = \"クワンテラ\""), std::string::npos) << clients;
    EXPECT_NE(clients.find("application.icon_name = \"io.github.velkaro.Kuwantera\""), std::string::npos) << clients;

    std::ifstream in(recording, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // The start cue, centred, peaks at cos 45 degrees in each channel; the server
    // may take the stream in bursts, so cues can overlap there.
    EXPECT_GE(peak, sound::CueBank::kCuePeak * std::sqrt(0.5f) * 0.95f) << samples.size() / 2 << " frames recorded";
    EXPECT_LE(peak, sound::kCeiling);
}

// Everything the game calls, timed: opening, a game at the fastest tick, closing.
struct TimedSound {
    explicit TimedSound(sound::Sound::Mode mode)
        : sound(std::make_unique<sound::Sound>(mode))
    {
    }
    bool open()
    {
        const auto start = Clock::now();
        const bool opened = sound->open();
        opening = Clock::now() - start;
        return opened;
    }
    void close()
    {
        const auto start = Clock::now();
        sound.reset();
        closing = Clock::now() - start;
    }

    std::unique_ptr<sound::Sound> sound;
    Clock::duration opening{};
    Clock::duration closing{};
};

std::string capturePath()
{
    return (std::filesystem::temp_directory_path() / ("kuwantera-stderr-" + std::to_string(getpid()))).string();
}

// A by-ear game on the server, 20 ticks under way, its stderr watched.
class GameOnAServer : public SoundServer {
protected:
    void SetUp() override
    {
        SoundServer::SetUp();
        if (IsSkipped())
            return;
        server = std::make_unique<PulseServer>();
        ASSERT_TRUE(server->ready());
        errors = std::make_unique<StderrCapture>(capturePath());
        timed = std::make_unique<TimedSound>(sound::Sound::Mode::ByEar);
        ASSERT_TRUE(timed->open());
        game = std::make_unique<PacedGame>(*timed->sound);
        game->play(20);
    }

    std::unique_ptr<PulseServer> server;
    std::unique_ptr<StderrCapture> errors;
    std::unique_ptr<TimedSound> timed;
    std::unique_ptr<PacedGame> game;
};

TEST_F(GameOnAServer, AServerKilledMidGameLeavesTheGameSilentPromptAndQuiet)
{
    server->kill();
    game->play(70); // two seconds on, a tick and a click every 30 ms
    game->end();
    timed->close();

    EXPECT_GE(game->outcomes.size(), 90u);
    EXPECT_GE(game->presses.size(), 10u);
    // No call may cost the game a tick. Closing, when the program ends, joins SDL's
    // audio thread: tens of milliseconds, a second on a loaded machine under the
    // sanitizers, and a hang would last for ever.
    EXPECT_LT(game->slowestCall, PacedGame::kTick);
    EXPECT_LT(timed->closing, 3s);
    EXPECT_EQ(errors->text(), "");
}

TEST_F(GameOnAServer, ASoundCardGoneMidGameLeavesTheGameSilentPromptAndQuiet)
{
    EXPECT_EQ(std::system("pactl unload-module module-null-sink"), 0);
    game->play(50);
    game->end();
    timed->close();

    EXPECT_GE(game->outcomes.size(), 70u);
    EXPECT_LT(game->slowestCall, PacedGame::kTick);
    EXPECT_LT(timed->closing, 3s);
    EXPECT_EQ(errors->text(), "");
}

TEST_F(SoundServer, WithNoServerOpensNothingAndThePlayGoesOnInSilence)
{
    PulseServer server;
    server.kill(); // its address stays set, and nothing answers there
    StderrCapture errors(capturePath());
    TimedSound timed(sound::Sound::Mode::ByEar);
    EXPECT_FALSE(timed.open());
    PacedGame game(*timed.sound);
    game.play(30);
    game.end();
    timed.close();

    EXPECT_LT(timed.opening, 3s);
    EXPECT_LT(game.slowestCall, PacedGame::kTick);
    EXPECT_LT(timed.closing, 3s);
    EXPECT_EQ(errors.text(), "");
}

// Records `device` for `seconds` from now on a thread of its own, and tells how long
// after the start the first sound came.
class Recorder {
public:
    Recorder(std::string device, double seconds, std::string path)
        : path_(std::move(path))
        , thread_([device = std::move(device), seconds, this] {
            [[maybe_unused]] const int status = std::system(("timeout " + std::to_string(seconds) + " parec -d "
                + device + " --latency-msec=10 --raw --format=float32le --rate=48000 --channels=2 > " + path_
                + " 2>/dev/null")
                                                                .c_str());
        })
    {
    }
    ~Recorder()
    {
        if (thread_.joinable())
            thread_.join();
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Seconds into the recording of the first sample above a whisper; none: never.
    std::optional<double> firstSound()
    {
        thread_.join();
        std::ifstream in(path_, std::ios::binary);
        float sample = 0;
        for (long n = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample); ++n)
            if (std::abs(sample) > 0.01f)
                return static_cast<double>(n / 2) / sound::kSampleRate;
        return std::nullopt;
    }

private:
    std::string path_;
    std::thread thread_;
};

TEST_F(GameOnAServer, AServerRestartedMidGameHasTheGameHeardAgainWithinTwoSeconds)
{
    server->restart();
    ASSERT_TRUE(server->ready());
    Recorder recorder("captured.monitor", 3, (server->folder() / "after.raw").string());
    game->play(100); // three seconds on, the falling objects' voices all the while
    const std::optional<double> back = recorder.firstSound();
    game->end();
    timed->close();

    ASSERT_TRUE(back.has_value()) << "no sound in the three seconds after the restart";
    EXPECT_LT(*back, 2.0);
    EXPECT_LT(game->slowestCall, PacedGame::kTick);
    EXPECT_EQ(errors->text(), "");
}

TEST_F(GameOnAServer, TheDefaultCardChangedOrRemovedMidGameHasTheGameHeardOnTheNewOne)
{
    // A headset plugged in becomes the default; then the first card goes.
    ASSERT_EQ(std::system("pactl load-module module-null-sink sink_name=headset rate=48000 >/dev/null"), 0);
    ASSERT_EQ(std::system("pactl set-default-sink headset"), 0);
    {
        Recorder recorder("headset.monitor", 3, (server->folder() / "changed.raw").string());
        game->play(100);
        const std::optional<double> moved = recorder.firstSound();
        ASSERT_TRUE(moved.has_value()) << "no sound on the new default card";
        EXPECT_LT(*moved, 2.0);
    }
    ASSERT_EQ(std::system("pactl unload-module module-null-sink"), 0); // both cards: only the stand-in is left
    ASSERT_EQ(std::system("pactl load-module module-null-sink sink_name=headset2 rate=48000 >/dev/null"), 0);
    ASSERT_EQ(std::system("pactl set-default-sink headset2"), 0);
    Recorder recorder("headset2.monitor", 3, (server->folder() / "removed.raw").string());
    game->play(100);
    const std::optional<double> back = recorder.firstSound();
    game->end();
    timed->close();

    ASSERT_TRUE(back.has_value()) << "no sound on the card that replaced the removed ones";
    EXPECT_LT(*back, 2.0);
    EXPECT_LT(game->slowestCall, PacedGame::kTick);
    EXPECT_EQ(errors->text(), "");
}

} // namespace
