// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Mixer.h"

#include "AudioFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sound {

namespace {

// The share of the way back to full gain the limiter makes each sample: 1/e left
// after 50 ms.
constexpr float kRecovery = 1.0f / (0.05f * kSampleRate);

} // namespace

void Mixer::apply(const Command& command)
{
    switch (command.type) {
    case Command::Type::PlayCue:
        start(cues_, bank_.cue(command.cue), command.pan);
        break;
    case Command::Type::Voice:
        voice_.sound(command.fruit, command.pan, command.top, command.aligned);
        break;
    case Command::Type::Silence:
        voice_.silence();
        break;
    case Command::Type::Click:
        start(clicks_, bank_.click(), command.pan);
        voice_.align(command.aligned);
        break;
    }
}

void Mixer::render(float* interleaved, int frames)
{
    std::memset(interleaved, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames));
    addAll(cues_, interleaved, frames);
    addAll(clicks_, interleaved, frames);
    voice_.addTo(interleaved, frames);
    for (std::size_t n = 0; n < static_cast<std::size_t>(frames); ++n) {
        float& left = interleaved[2 * n];
        float& right = interleaved[2 * n + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        gain_ = gain_ > 0.9999f ? 1.0f : gain_ + (1.0f - gain_) * kRecovery;
        if (peak * gain_ > kCeiling)
            gain_ = kCeiling / peak;
        left = std::clamp(left * gain_, -kCeiling, kCeiling);
        right = std::clamp(right * gain_, -kCeiling, kCeiling);
    }
}

template <std::size_t N> void Mixer::start(std::array<Playing, N>& pool, std::span<const float> samples, float pan)
{
    // A free place, or else the sound that has played longest.
    Playing* slot = &pool[0];
    for (Playing& playing : pool) {
        if (playing.done()) {
            slot = &playing;
            break;
        }
        if (playing.position > slot->position)
            slot = &playing;
    }
    *slot = Playing{samples, 0, panGains(pan)};
}

template <std::size_t N> void Mixer::addAll(std::array<Playing, N>& pool, float* interleaved, int frames)
{
    for (Playing& playing : pool) {
        if (playing.done())
            continue;
        const std::size_t count = std::min(static_cast<std::size_t>(frames), playing.samples.size() - playing.position);
        const float* source = playing.samples.data() + playing.position;
        for (std::size_t n = 0; n < count; ++n) {
            interleaved[2 * n] += playing.gain.left * source[n];
            interleaved[2 * n + 1] += playing.gain.right * source[n];
        }
        playing.position += count;
    }
}

} // namespace sound
