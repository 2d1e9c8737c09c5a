// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "CommandQueue.h"
#include "Mixer.h"

#include <cstdint>
#include <memory>

namespace sdl {
class Library;
class Subsystem;
} // namespace sdl

namespace sound {

// The stream to the desktop's sound server through SDL: 48 kHz stereo float in
// 10 ms buffers, filled by the mixer on SDL's audio thread. Named so the desktop's
// per-application volume shows the game by its name and icon. SDL is loaded when
// the stream first opens.
class AudioDevice {
public:
    AudioDevice(Mixer& mixer, CommandQueue& queue);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the stream and starts it. False, and the game silent, when there is no
    // SDL (said once on stderr), no sound server or no device (nothing said). Once
    // open, later calls do nothing; after a failure a later call tries again.
    bool open();

private:
    static void fill(void* self, std::uint8_t* stream, int bytes);

    Mixer& mixer_;
    CommandQueue& queue_;
    std::unique_ptr<sdl::Library> sdl_;
    std::unique_ptr<sdl::Subsystem> audio_; // our hold on SDL's audio, which others may share
    std::uint32_t device_ = 0;              // SDL's id, 0 while closed
};

} // namespace sound
