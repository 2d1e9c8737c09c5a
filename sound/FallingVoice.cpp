// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "FallingVoice.h"

#include "AudioFormat.h"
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
    double peak = 0;
    for (int n = 0; n < 4096; ++n)
        peak = std::max(peak, std::abs(animalWave(kTwoPi * n / 4096)));
    animalScale_ = static_cast<float>(1 / peak);
}

void FallingVoice::sound(bool fruit, float pan, float top, bool aligned)
{
    fruit_ = fruit;
    increment_ = kTwoPi * voice::fundamentalHz(fruit, top) / kSampleRate;
    place_ = panGains(pan);
    const float level = voice::loudness(top);
    targetLeft_ = place_.left * level;
    targetRight_ = place_.right * level;
    align(aligned);
}

void FallingVoice::align(bool aligned)
{
    aligned_ = aligned;
    aimRing();
}

void FallingVoice::silence()
{
    targetLeft_ = 0;
    targetRight_ = 0;
    aimRing();
}

// The ring sounds only with the voice: with no object there is nothing to stand under.
void FallingVoice::aimRing()
{
    const bool sounding = targetLeft_ > 0 || targetRight_ > 0;
    targetRing_ = aligned_ && sounding ? voice::kRingPeak : 0;
}

// sin x, 2x, 3x and 4x at the animal's levels; 2x, 3x and 4x from sin x and cos x,
// cheaper than three more sines.
double FallingVoice::animalWave(double phase)
{
    const double s = std::sin(phase);
    const double c = std::cos(phase);
    const double s2 = 2 * s * c;
    const double s3 = s * (3 - 4 * s * s);
    const double s4 = 2 * s2 * (1 - 2 * s * s);
    const auto& h = voice::kAnimalHarmonics;
    return h[0] * s + h[1] * s2 + h[2] * s3 + h[3] * s4;
}

void FallingVoice::addTo(float* interleaved, int frames)
{
    if (left_ == 0 && right_ == 0 && targetLeft_ == 0 && targetRight_ == 0 && ring_ == 0 && targetRing_ == 0)
        return;
    constexpr double ringIncrement = kTwoPi * voice::kRingHz / kSampleRate;
    for (std::size_t n = 0; n < static_cast<std::size_t>(frames); ++n) {
        left_ = approach(left_, targetLeft_);
        right_ = approach(right_, targetRight_);
        ring_ = approach(ring_, targetRing_);
        const float sample
            = fruit_ ? static_cast<float>(std::sin(phase_)) : animalScale_ * static_cast<float>(animalWave(phase_));
        const float ring = ring_ * static_cast<float>(std::sin(ringPhase_));
        interleaved[2 * n] += left_ * sample + place_.left * ring;
        interleaved[2 * n + 1] += right_ * sample + place_.right * ring;
        phase_ += increment_;
        if (phase_ >= kTwoPi)
            phase_ -= kTwoPi;
        ringPhase_ += ringIncrement;
        if (ringPhase_ >= kTwoPi)
            ringPhase_ -= kTwoPi;
    }
}

} // namespace sound
