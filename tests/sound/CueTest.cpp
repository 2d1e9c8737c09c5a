// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "sound/AudioFormat.h"
#include "sound/CueBank.h"
#include "sound/VoicePitch.h"
#include "tests/support/Periodogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using sound::Cue;
using sound::CueBank;

const Cue kCues[] = {Cue::Start, Cue::FruitCaught, Cue::AnimalCaught, Cue::FruitMissed, Cue::LevelUp, Cue::GameOver};

std::string cueName(Cue cue)
{
    const char* names[] = {"Start", "FruitCaught", "AnimalCaught", "FruitMissed", "LevelUp", "GameOver"};
    return names[static_cast<int>(cue)];
}

// The cue's energy by frequency, over its whole length (zero-padded).
struct CuePeriodogram {
    explicit CuePeriodogram(const std::vector<float>& samples)
        : spectrum(32768, sound::kSampleRate)
    {
        std::vector<float> padded(32768, 0.0f);
        std::copy(samples.begin(), samples.end(), padded.begin());
        spectrum.analyse(padded.data(), 1);
    }
    double energy(double fromHz, double toHz) const
    {
        double sum = 0;
        for (int k = std::max(spectrum.bin(fromHz), 0); k <= std::min(spectrum.bin(toHz), 16384); ++k)
            sum += spectrum.power(k);
        return sum;
    }
    Periodogram spectrum;
};

class EveryCue : public ::testing::TestWithParam<Cue> {};

TEST_P(EveryCue, IsShortAtItsPeakSoftAtBothEndsAndTheSameEveryTime)
{
    const std::vector<float> samples = CueBank::renderCue(GetParam());
    EXPECT_LT(samples.size(), sound::kSampleRate / 2u);
    EXPECT_GT(samples.size(), sound::kSampleRate / 10u);
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    EXPECT_FLOAT_EQ(peak, CueBank::kCuePeak);
    // No step at either end: it rises from silence and falls back to it.
    EXPECT_LT(std::abs(samples.front()), 1e-3f);
    EXPECT_LT(std::abs(samples.back()), 1e-3f);
    EXPECT_EQ(samples, CueBank::renderCue(GetParam()));
}

TEST_P(EveryCue, LeavesTheFallingObjectsBandAndTheClicksBandToThem)
{
    const CuePeriodogram spectrum(CueBank::renderCue(GetParam()));
    const double total = spectrum.energy(0, sound::kSampleRate / 2.0);
    // Below: the animal's fundamental up to the top of the fruit's band.
    EXPECT_LT(spectrum.energy(0, sound::voice::kBandHighHz), total * 1e-4);
    EXPECT_LT(spectrum.energy(CueBank::kClickHz * 0.85, sound::kSampleRate / 2.0), total * 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cues, EveryCue, ::testing::ValuesIn(kCues), [](const auto& info) { return cueName(info.param); });

// The strongest pitch of each 10 ms of a cue (0 where it is quiet).
std::vector<double> pitchTrack(const std::vector<float>& samples)
{
    Periodogram spectrum(1024, sound::kSampleRate);
    std::vector<float> padded(samples);
    padded.resize(samples.size() + 1024, 0.0f);
    std::vector<double> track;
    for (std::size_t at = 0; at < samples.size(); at += 480) {
        spectrum.analyse(padded.data() + at, 1);
        int best = 1;
        for (int k = 1; k < 512; ++k)
            if (spectrum.power(k) > spectrum.power(best))
                best = k;
        track.push_back(spectrum.amplitude(spectrum.power(best)) > 0.02 ? best * spectrum.binHz() : 0);
    }
    return track;
}

TEST(Cues, EachPairDiffersInPitchOverMostOfTheirLength)
{
    for (Cue first : kCues) {
        for (Cue second : kCues) {
            if (first >= second)
                continue;
            const std::vector<double> a = pitchTrack(CueBank::renderCue(first));
            const std::vector<double> b = pitchTrack(CueBank::renderCue(second));
            const std::size_t frames = std::max(a.size(), b.size());
            std::size_t alike = 0;
            for (std::size_t n = 0; n < std::min(a.size(), b.size()); ++n)
                alike += a[n] > 0 && std::abs(a[n] - b[n]) < 0.03 * a[n] ? 1 : 0;
            EXPECT_LT(alike, frames / 4) << cueName(first) << " and " << cueName(second) << " sound alike";
        }
    }
}

TEST(Click, IsAFewMillisecondsInItsOwnBand)
{
    const std::vector<float> click = CueBank::renderClick();
    EXPECT_LE(click.size(), sound::kSampleRate * 5u / 1000);
    const CuePeriodogram spectrum(click);
    const double total = spectrum.energy(0, sound::kSampleRate / 2.0);
    EXPECT_GT(spectrum.energy(CueBank::kClickHz * 0.85, CueBank::kClickHz * 1.15), total * 0.99);
    EXPECT_LT(spectrum.energy(0, CueBank::kHighestHz), total * 1e-3);
}

} // namespace
