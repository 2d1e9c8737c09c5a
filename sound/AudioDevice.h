// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "CommandQueue.h"
#include "Mixer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace sdl {
class Library;
class Subsystem;
} // namespace sdl

namespace sound {

// The stream to the desktop's sound server through SDL: 48 kHz stereo float, filled
// by the mixer on SDL's audio thread. Named so the desktop's per-application volume
// shows the game by its name and icon. SDL is loaded when the stream first opens.
//
// Once asked to open, the stream stays open by itself: a watcher thread looks at it
// a few times a second and, when the server has gone (a restart, an update, a
// session switch) or the device was lost, closes it, lets go of SDL's audio and
// opens it again, as often as it takes. The game thread never waits for any of it.
class AudioDevice {
public:
    AudioDevice(Mixer& mixer, CommandQueue& queue);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The first call opens the stream and starts it, and starts the watcher, which
    // from then on keeps it open. True when the stream is open now; false, and the
    // game silent until the watcher succeeds, when there is no SDL (said once on
    // stderr), no sound server or no device (nothing said).
    bool open();

    // Gives the stream the icon and the desktop entry's id, and the time the server
    // keeps queued, through the environment the sound server's client library reads:
    // so before any thread runs, as setenv asks.
    static void setServerEnvironment();
    // The server's queue: the callback's 10 ms buffer and room for it to be late.
    static constexpr int kServerQueueMs = 40;

    bool libraryMissing() const { return libraryMissing_; }

    // How long the watcher sleeps between looks, and so at most how long after a
    // server comes back the sound does.
    static constexpr std::chrono::milliseconds kWatchInterval{250};

private:
    static void fill(void* self, std::uint8_t* stream, int bytes);
    bool connect();    // with mutex_ held
    void disconnect(); // with mutex_ held
    void watch(const std::stop_token& stop);

    Mixer& mixer_;
    CommandQueue& queue_;
    std::mutex mutex_; // the handles below, between the first open and the watcher
    std::unique_ptr<sdl::Library> sdl_;
    std::unique_ptr<sdl::Subsystem> audio_; // our hold on SDL's audio, which others may share
    std::uint32_t device_ = 0;              // SDL's id, 0 while closed
    std::atomic<bool> open_{false};
    bool libraryMissing_ = false;
    std::condition_variable_any wake_;
    std::jthread watcher_; // last: stopped before what it uses goes
};

} // namespace sound
