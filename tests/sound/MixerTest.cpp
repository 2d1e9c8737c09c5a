// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Render.h"

#include "sound/CueBank.h"
#include "sound/Pan.h"
#include "sound/VoicePitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace {

using sound::Command;
using sound::Cue;

Command cue(Cue which, float pan = sound::kCentre)
{
    return {.type = Command::Type::PlayCue, .cue = which, .pan = pan};
}
Command voice(bool fruit, float pan, float top)
{
    return {.type = Command::Type::Voice, .fruit = fruit, .pan = pan, .top = top};
}
Command click(float pan)
{
    return {.type = Command::Type::Click, .pan = pan};
}

float peakOf(const std::vector<float>& stream)
{
    float peak = 0;
    for (float sample : stream)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Mixer, StartsACueAtTheFirstFrameOfTheNextBuffer)
{
    OfflineMix mix;
    mix.render(2); // silence before
    mix.queue.push(cue(Cue::FruitCaught, (static_cast<float>(2) / 5)));
    mix.render(1);
    const std::vector<float> expected = sound::CueBank::renderCue(Cue::FruitCaught);
    const sound::StereoGain gain = sound::panGains((static_cast<float>(2) / 5));
    const std::size_t first = 2 * 2 * sound::kBufferFrames;
    for (std::size_t n = 0; n < 2 * sound::kBufferFrames; ++n)
        ASSERT_EQ(mix.stream[n], 0.0f);
    for (std::size_t n = 0; n < sound::kBufferFrames; ++n) {
        ASSERT_FLOAT_EQ(mix.stream[first + 2 * n], gain.left * expected[n]) << "frame " << n;
        ASSERT_FLOAT_EQ(mix.stream[first + 2 * n + 1], gain.right * expected[n]) << "frame " << n;
    }
}

TEST(Mixer, PansEachLaneSoTheRatioOfTheChannelsTellsIt)
{
    for (int lane = 0; lane < 6; ++lane) {
        OfflineMix mix;
        mix.queue.push(cue(Cue::FruitMissed, (static_cast<float>(lane) / 5)));
        mix.render(40);
        double left = 0;
        double right = 0;
        for (std::size_t n = 0; n < mix.stream.size(); n += 2) {
            left += mix.stream[n] * mix.stream[n];
            right += mix.stream[n + 1] * mix.stream[n + 1];
        }
        const double heardPan = std::atan2(std::sqrt(right), std::sqrt(left)) / (std::numbers::pi / 2);
        EXPECT_NEAR(heardPan, lane / 5.0, 1e-4) << "lane " << lane;
        if (lane == 0) {
            EXPECT_EQ(right, 0.0);
        }
        if (lane == 5) {
            EXPECT_LT(left, right * 1e-12);
        }
    }
}

// The same sounds, mixed together and each alone.
std::vector<float> mixed(std::initializer_list<Command> commands, int buffers)
{
    OfflineMix mix;
    for (const Command& command : commands)
        mix.queue.push(command);
    mix.render(buffers);
    return mix.stream;
}

TEST(Mixer, LeavesTheOverlapsOfATickUntouched)
{
    // The loudest the falling object gets, with the cues one tick can bring and a
    // click, all in the left channel alone: the levels add up under the ceiling, so
    // the mix is their plain sum.
    const float left = 0;
    const Command loudVoice = voice(false, left, 9000);
    const std::vector<std::vector<Command>> ticks = {
        {cue(Cue::FruitCaught, left), cue(Cue::LevelUp, left)},
        {cue(Cue::FruitMissed, left), cue(Cue::GameOver, left)},
        {cue(Cue::AnimalCaught, left), cue(Cue::GameOver, left)},
    };
    for (const std::vector<Command>& tick : ticks) {
        OfflineMix together;
        together.queue.push(loudVoice);
        together.queue.push(click(left));
        for (const Command& command : tick)
            together.queue.push(command);
        together.render(50);
        std::vector<float> sum = mixed({loudVoice}, 50);
        for (const Command& command : {click(left), tick[0], tick[1]}) {
            const std::vector<float> alone = mixed({command}, 50);
            for (std::size_t n = 0; n < sum.size(); ++n)
                sum[n] += alone[n];
        }
        EXPECT_LE(peakOf(together.stream), sound::kCeiling);
        for (std::size_t n = 0; n < sum.size(); ++n)
            ASSERT_NEAR(together.stream[n], sum[n], 1e-6f) << "sample " << n;
    }
}

TEST(Mixer, NeverPassesTheCeilingWhenEverythingPilesUp)
{
    // Every cue again at every buffer in one channel, a click each buffer and the
    // loudest voice, for two seconds: far more than a game can ask.
    OfflineMix mix;
    mix.queue.push(voice(false, 0, 9000));
    for (int buffer = 0; buffer < 200; ++buffer) {
        for (int n = 0; n < sound::kCueCount; ++n)
            mix.queue.push(cue(static_cast<Cue>(n), 0));
        mix.queue.push(click(0));
        mix.render();
    }
    EXPECT_LE(peakOf(mix.stream), sound::kCeiling);
    EXPECT_GT(peakOf(mix.stream), sound::kCeiling * 0.9f); // limited, not silenced
    double energy = 0;
    for (float sample : mix.stream)
        energy += sample * sample;
    EXPECT_GT(std::sqrt(energy / static_cast<double>(mix.stream.size() / 2)), 0.1);
}

TEST(Mixer, TheVoiceStepsInPitchAndComesAndGoesWithoutAClick)
{
    // A fruit falling tick by tick, then gone, then an animal: no sample may jump
    // further than the loudest voice's steepest slope.
    OfflineMix mix;
    for (float top = -350; top < 8900; top += 250) {
        mix.queue.push(voice(true, 0, top));
        mix.render(3);
    }
    mix.queue.push({.type = Command::Type::Silence});
    mix.render(3);
    mix.queue.push(voice(false, 0, -350));
    mix.render(3);
    mix.queue.push({.type = Command::Type::Silence});
    mix.render(3);
    const double slope
        = 2 * std::numbers::pi * sound::voice::bandHz(8900) / sound::kSampleRate * sound::voice::kVoicePeak;
    float steepest = 0;
    for (std::size_t n = 2; n < mix.stream.size(); n += 2)
        steepest = std::max(steepest, std::abs(mix.stream[n] - mix.stream[n - 2]));
    EXPECT_LT(steepest, slope * 1.05);
    EXPECT_EQ(mix.stream.back(), 0.0f); // silent again
}

} // namespace
