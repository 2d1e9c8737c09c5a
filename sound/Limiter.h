// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "AudioFormat.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sound {

// Keeps the mix under the ceiling whatever piles up: the gain drops at once to
// what the loudest frame needs and recovers over some 50 ms. The usual overlaps
// stay under the ceiling by the sounds' own levels and pass untouched.
class Limiter {
public:
    void process(float* interleaved, int frames)
    {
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

private:
    // The share of the way back to full gain made each sample: 1/e left after 50 ms.
    static constexpr float kRecovery = 1.0f / (0.05f * kSampleRate);
    float gain_ = 1;
};

} // namespace sound
