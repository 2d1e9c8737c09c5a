// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "FallingVoice.h"

#include "AudioFormat.h"
#include "Pan.h"
#include "VoicePitch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace sound {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// A level change takes 5 ms from silence to the whole voice.
constexpr float kRampStep = voice::kVoicePeak / (kSampleRate * 0.005f);

float approach(float now, float target)
{
    return now + std::clamp(target - now, -kRampStep, kRampStep);
}

} // namespace

FallingVoice::FallingVoice()
{
    fruit_ = false;
    float peak = 0;
    for (int n = 0; n < 4096; ++n)
        peak = std::max(peak, std::abs(waveform(kTwoPi * n / 4096)));
    animalScale_ = 1 / peak;
    fruit_ = true;
}

void FallingVoice::sound(bool fruit, float pan, float top)
{
    fruit_ = fruit;
    increment_ = kTwoPi * voice::fundamentalHz(fruit, top) / kSampleRate;
    const StereoGain gain = panGains(pan);
    const float level = voice::loudness(top);
    targetLeft_ = gain.left * level;
    targetRight_ = gain.right * level;
}

void FallingVoice::silence()
{
    targetLeft_ = 0;
    targetRight_ = 0;
}

float FallingVoice::waveform(double phase) const
{
    const double s = std::sin(phase);
    if (fruit_)
        return static_cast<float>(s);
    // sin 2x, 3x and 4x from sin x and cos x, cheaper than three more sines.
    const double c = std::cos(phase);
    const double s2 = 2 * s * c;
    const double s3 = s * (3 - 4 * s * s);
    const double s4 = 2 * s2 * (1 - 2 * s * s);
    const auto& h = voice::kAnimalHarmonics;
    return static_cast<float>(animalScale_ * (h[0] * s + h[1] * s2 + h[2] * s3 + h[3] * s4));
}

void FallingVoice::addTo(float* interleaved, int frames)
{
    if (left_ == 0 && right_ == 0 && targetLeft_ == 0 && targetRight_ == 0)
        return;
    for (std::size_t n = 0; n < static_cast<std::size_t>(frames); ++n) {
        left_ = approach(left_, targetLeft_);
        right_ = approach(right_, targetRight_);
        const float sample = waveform(phase_);
        interleaved[2 * n] += left_ * sample;
        interleaved[2 * n + 1] += right_ * sample;
        phase_ += increment_;
        if (phase_ >= kTwoPi)
            phase_ -= kTwoPi;
    }
}

} // namespace sound
