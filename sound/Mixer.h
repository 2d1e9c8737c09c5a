// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "CommandQueue.h"
#include "CueBank.h"
#include "FallingVoice.h"
#include "Pan.h"

#include <array>
#include <span>

namespace sound {

// Everything that sounds at once, summed into the stream. Runs on the audio thread:
// no lock, no allocation, no system call.
class Mixer {
public:
    // Sounds that can play at once; a new one past these replaces the oldest.
    static constexpr int kMaxCues = 8;
    static constexpr int kMaxClicks = 8;

    void apply(const Command& command);

    // Writes `frames` frames of interleaved stereo: the sounds playing, kept under the
    // ceiling whatever piles up. The gain drops at once to what the loudest frame needs
    // and recovers over some 50 ms; the usual overlaps stay under the ceiling by the
    // sounds' own levels and pass untouched.
    void render(float* interleaved, int frames);

    // What the audio callback does with each buffer: first every waiting command, so
    // a cue asked for since the last buffer starts at this buffer's first frame.
    void fill(CommandQueue& queue, float* interleaved, int frames)
    {
        Command command;
        while (queue.pop(command))
            apply(command);
        render(interleaved, frames);
    }

private:
    struct Playing {
        std::span<const float> samples;
        std::size_t position = 0;
        StereoGain gain{};

        bool done() const { return position >= samples.size(); }
    };

    template <std::size_t N> static void start(std::array<Playing, N>& pool, std::span<const float> samples, float pan);
    template <std::size_t N> static void addAll(std::array<Playing, N>& pool, float* interleaved, int frames);

    CueBank bank_;
    std::array<Playing, kMaxCues> cues_{};
    std::array<Playing, kMaxClicks> clicks_{};
    FallingVoice voice_;
    float gain_ = 1; // the limiter's
};

} // namespace sound
