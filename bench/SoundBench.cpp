// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The sound's figures: how long from an outcome to its cue's first sample handed to
// SDL, the buffer's length, what the game thread's calls cost, and what mixing
// costs a core at its worst (the by-ear voice under overlapping cues and clicks).
//   sound_bench [outcomes] [server [busy processes]]
// The latency runs on SDL's audio thread with the device SDL_AUDIODRIVER names (the
// disk driver paces its buffers in real time, as a sound server does), or with
// `server` through a PulseAudio server of its own, the stream as the game asks for it,
// with busy processes beside it; there the handing over is the cue reaching the
// server, as SDL writes each buffer to it when the callback returns.
#include "BusyProcesses.h"

#include "sound/AudioFormat.h"
#include "sound/CommandQueue.h"
#include "sound/Conductor.h"
#include "sound/CueBank.h"
#include "sound/Mixer.h"
#include "sound/Pan.h"
#include "sound/Sound.h"
#include "tests/sound/PulseServer.h"

#include "core/PlayState.h"
#include "core/TickOutcome.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

// The mixer as the device runs it, with a clock on each buffer: when the first sound
// after a silence appears, the time it was handed over and at which frame.
struct TimedDevice {
    sound::CommandQueue queue;
    std::unique_ptr<sound::Mixer> mixer = std::make_unique<sound::Mixer>();
    std::atomic<bool> sounded{false};
    std::atomic<long> handedOverNs{0};
    std::atomic<int> firstFrame{0};
    std::atomic<int> frames{0};
    double mixingSeconds = 0; // the audio thread's own time in the mixer

    static void fill(void* self, std::uint8_t* stream, int bytes)
    {
        auto* device = static_cast<TimedDevice*>(self);
        const int frames = bytes / static_cast<int>(sizeof(float) * sound::kChannels);
        auto* samples = reinterpret_cast<float*>(stream);
        const double cpu = threadCpuSeconds();
        device->mixer->fill(device->queue, samples, frames);
        device->mixingSeconds += threadCpuSeconds() - cpu;
        device->frames = frames;
        if (device->sounded)
            return;
        for (int n = 0; n < frames; ++n) {
            if (samples[2 * n] != 0 || samples[2 * n + 1] != 0) {
                device->firstFrame = n;
                device->handedOverNs
                    = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
                device->sounded = true;
                return;
            }
        }
    }
};

int latency(int outcomes)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::printf("no audio driver: %s\n", SDL_GetError());
        return 1;
    }
    TimedDevice device;
    sound::Conductor conductor(device.queue, false);
    SDL_AudioSpec wanted{};
    wanted.freq = sound::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = sound::kChannels;
    wanted.samples = sound::kBufferFrames;
    wanted.callback = &TimedDevice::fill;
    wanted.userdata = &device;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) {
        std::printf("no audio device: %s\n", SDL_GetError());
        return 1;
    }
    SDL_PauseAudioDevice(id, 0);
    std::printf("driver %s, %d Hz, %d channels, buffer %d frames = %.2f ms\n", SDL_GetCurrentAudioDriver(),
        obtained.freq, obtained.channels, obtained.samples, 1000.0 * obtained.samples / obtained.freq);

    // A server starts a new stream once its first buffers are in: the game opens its
    // stream at the title window, long before the first outcome.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::mt19937 random(7);
    std::vector<double> delaysMs;
    std::vector<double> callsNs;
    int laterFrames = 0;
    // The cue rises from silence: its own first samples are zero.
    const std::vector<float> cue = sound::CueBank::renderCue(sound::Cue::FruitCaught);
    const int silentLead
        = static_cast<int>(std::find_if(cue.begin(), cue.end(), [](float x) { return x != 0; }) - cue.begin());
    core::PlayState state;
    for (int n = 0; n < outcomes; ++n) {
        // Silence first (the longest cue is under half a second), then the outcome
        // at a random moment of a buffer.
        std::this_thread::sleep_for(std::chrono::milliseconds(500 + random() % 10));
        device.sounded = false;
        const auto call = Clock::now();
        conductor.ticked(state, {static_cast<int>(random() % 6), 0, core::Landing::Caught});
        callsNs.push_back(std::chrono::duration<double, std::nano>(Clock::now() - call).count());
        while (!device.sounded)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const double handed = static_cast<double>(device.handedOverNs.load())
            - std::chrono::duration<double, std::nano>(call.time_since_epoch()).count();
        delaysMs.push_back(handed / 1e6);
        laterFrames += device.firstFrame != silentLead ? 1 : 0;
        if (delaysMs.back() > 50)
            std::printf("outcome %d: %.1f ms\n", n, delaysMs.back());
    }
    SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::printf("outcome to its cue's first sample handed to SDL, %d outcomes: median %.2f ms, p99 %.2f ms, max %.2f ms"
                " (target: at most one buffer, %.2f ms)\n",
        outcomes, percentile(delaysMs, 0.5), percentile(delaysMs, 0.99), percentile(delaysMs, 1.0),
        1000.0 * obtained.samples / obtained.freq);
    const long withinBuffer = std::count_if(
        delaysMs.begin(), delaysMs.end(), [&](double ms) { return ms <= 1000.0 * obtained.samples / obtained.freq; });
    std::printf("within one buffer: %ld of %d; cues starting past their buffer's first frame: %d\n", withinBuffer,
        outcomes, laterFrames);
    std::printf(
        "the game thread's call: median %.0f ns, max %.0f ns\n", percentile(callsNs, 0.5), percentile(callsNs, 1.0));
    return 0;
}

// Mixing alone, offline, at its worst: the loudest by-ear voice (the animal's four
// harmonics), a new cue every 60 ms so some eight overlap, and a click every 30 ms.
void mixingCost()
{
    sound::CommandQueue queue;
    const double making = threadCpuSeconds();
    auto mixer = std::make_unique<sound::Mixer>();
    std::printf(
        "making the mixer, the cues synthesised: %.2f ms of processor time\n", (threadCpuSeconds() - making) * 1e3);
    std::vector<float> buffer(2 * sound::kBufferFrames);
    constexpr int kSeconds = 60;
    constexpr int kBuffers = kSeconds * sound::kSampleRate / sound::kBufferFrames;
    const double start = threadCpuSeconds();
    for (int n = 0; n < kBuffers; ++n) {
        queue.push({.type = sound::Command::Type::Voice, .fruit = false, .pan = 0.3f, .top = 7000});
        if (n % 6 == 0)
            queue.push(
                {.type = sound::Command::Type::PlayCue, .cue = static_cast<sound::Cue>(n / 6 % sound::kCueCount)});
        if (n % 3 == 0)
            queue.push({.type = sound::Command::Type::Click, .pan = 0.5f});
        mixer->fill(queue, buffer.data(), sound::kBufferFrames);
    }
    const double seconds = threadCpuSeconds() - start;
    std::printf("mixing at its worst (by-ear voice, ~8 cues overlapping, a click every 30 ms): %.1f us a 10 ms buffer"
                " = %.3f %% of one core (target: at most 2 %%)\n",
        seconds / kBuffers * 1e6, seconds / kSeconds * 100);
}

} // namespace

int main(int argc, char** argv)
{
    const int outcomes = argc > 1 ? std::atoi(argv[1]) : 200;
    const bool server = argc > 2 && std::strcmp(argv[2], "server") == 0;
    const int busyCount = argc > 3 ? std::atoi(argv[3]) : 0;
    if (!server) {
        mixingCost();
        return latency(outcomes);
    }
    sound::Sound::setStreamEnvironment(); // as the program does, before any thread
    PulseServer pulse;
    if (!pulse.ready()) {
        std::printf("the sound server did not start\n");
        return 1;
    }
    const BusyProcesses busy(busyCount);
    std::printf("through a PulseAudio server, %d busy processes beside it\n", busyCount);
    return latency(outcomes);
}
