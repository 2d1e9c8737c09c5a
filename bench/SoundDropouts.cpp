// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Dropouts in a stream that never falls silent, as a sound server plays it while the
// machine is busy: a PulseAudio server of the bench's own, its null sink's monitor
// recorded as it plays, and busy processes beside it.
//   sound_dropouts <seconds> <busy processes> game
//   sound_dropouts <seconds> <busy processes> bare <frames>
// game: the game's own stream, by ear, the falling object's voice held sounding.
// bare: a sine from a bare SDL stream of <frames> frames a callback, the floor.
// A dropout is a silence of 1 ms or more in the recording; the recorder runs above
// the busy processes, so that what it misses is not counted as the stream's.
#include "BusyProcesses.h"

#include "sound/AudioFormat.h"
#include "sound/Sound.h"
#include "tests/sound/PulseServer.h"

#include "core/PlayState.h"
#include "core/TickOutcome.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Sine {
    double phase = 0;

    static void fill(void* self, std::uint8_t* stream, int bytes)
    {
        auto& sine = *static_cast<Sine*>(self);
        auto* out = reinterpret_cast<float*>(stream);
        const int frames = bytes / static_cast<int>(sizeof(float) * 2);
        for (int n = 0; n < frames; ++n) {
            out[2 * n] = out[2 * n + 1] = static_cast<float>(0.3 * std::sin(sine.phase));
            sine.phase = std::fmod(sine.phase + 2 * std::numbers::pi * 440 / sound::kSampleRate, 2 * std::numbers::pi);
        }
    }
};

// Silences of at least 1 ms, skipping the recording's first second and last half.
std::vector<double> silencesMs(const std::vector<float>& stereo)
{
    std::vector<double> found;
    const std::size_t frames = stereo.size() / 2;
    const std::size_t from = sound::kSampleRate;
    const std::size_t to = frames > sound::kSampleRate / 2 ? frames - sound::kSampleRate / 2 : 0;
    std::size_t run = 0;
    for (std::size_t n = from; n < to; ++n) {
        if (std::abs(stereo[2 * n]) + std::abs(stereo[2 * n + 1]) < 1e-6f) {
            ++run;
            continue;
        }
        if (run >= sound::kSampleRate / 1000)
            found.push_back(1000.0 * static_cast<double>(run) / sound::kSampleRate);
        run = 0;
    }
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || (std::strcmp(argv[3], "bare") == 0 && argc < 5)) {
        std::fprintf(stderr, "usage: sound_dropouts <seconds> <busy processes> game | bare <frames>\n");
        return 2;
    }
    const int seconds = std::atoi(argv[1]);
    const int busyCount = std::atoi(argv[2]);
    const bool game = std::strcmp(argv[3], "game") == 0;
    const int frames = game ? sound::kBufferFrames : std::atoi(argv[4]);
    if (game)
        sound::Sound::setStreamEnvironment(); // as the program does, before any thread
    if (!PulseServer::installed()) {
        std::printf("pulseaudio is not installed\n");
        return 1;
    }
    PulseServer server;
    if (!server.ready()) {
        std::printf("the sound server did not start\n");
        return 1;
    }

    Sine sine;
    SDL_AudioDeviceID bare = 0;
    std::unique_ptr<sound::Sound> sound;
    core::PlayState state;
    state.lane = 2;
    state.fruit[2].top = 3000;
    if (game) {
        sound = std::make_unique<sound::Sound>(sound::Sound::Mode::ByEar);
        if (!sound->open()) {
            std::printf("the game's stream did not open\n");
            return 1;
        }
    } else {
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        SDL_AudioSpec wanted{};
        wanted.freq = sound::kSampleRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = static_cast<Uint16>(frames);
        wanted.callback = &Sine::fill;
        wanted.userdata = &sine;
        SDL_AudioSpec obtained{};
        bare = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (bare == 0) {
            std::printf("no stream: %s\n", SDL_GetError());
            return 1;
        }
        SDL_PauseAudioDevice(bare, 0);
        std::printf("driver %s, %d frames a callback\n", SDL_GetCurrentAudioDriver(), obtained.samples);
    }

    const std::string recording = (server.folder() / "recorded.raw").string();
    std::optional<BusyProcesses> busy(busyCount);
    std::thread recorder([&] {
        [[maybe_unused]] const int status = std::system(("timeout " + std::to_string(seconds + 1)
            + " nice -n -15 parec -d captured.monitor --latency-msec=20 --raw --format=float32le --rate=48000 "
              "--channels=2 > "
            + recording + " 2>/dev/null")
                                                            .c_str());
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds + 1);
    while (std::chrono::steady_clock::now() < end) {
        if (sound)
            sound->ticked(state, {2, 0, core::Landing::Falling});
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    recorder.join();
    busy.reset();
    const std::string latency = PulseServer::output("pactl list sink-inputs | grep -i latency");
    sound.reset();
    if (bare != 0)
        SDL_CloseAudioDevice(bare);

    std::ifstream in(recording, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    const std::vector<double> silences = silencesMs(samples);
    double longest = 0;
    for (double ms : silences)
        longest = std::max(longest, ms);
    std::printf("%s stream, %d frames a callback, %d s recorded beside %d busy processes: %zu dropouts"
                " (longest %.1f ms)\n",
        game ? "the game's by-ear" : "a bare SDL", frames, seconds, busyCount, silences.size(), longest);
    std::printf("  server's view: %s", latency.c_str());
    return 0;
}
