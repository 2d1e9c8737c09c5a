// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Ear.h"

#include "sound/AudioFormat.h"
#include "sound/CueBank.h"
#include "sound/VoicePitch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Quieter than this the band holds no object: the voice is at least 0.12 at its
// start, an animal's fourth harmonic a quarter of that.
constexpr double kHeardAmplitude = 0.008;
// An animal's fundamental is as loud as its band tone or louder; a fruit has none.
constexpr double kAnimalRatio = 0.5;
constexpr double kClickAmplitude = 0.03;
// The ring is 0.05; half of it, for a ring just fading in or out.
constexpr double kRingAmplitude = 0.025;
constexpr long kKeepFrames = 48000; // a second of the past, for objectAt

float panOf(double leftPower, double rightPower)
{
    return static_cast<float>(std::atan2(std::sqrt(rightPower), std::sqrt(leftPower)) / (std::numbers::pi / 2));
}

// The strongest bin from `low` to `high` of the two channels together.
int peakBin(const Periodogram& left, const Periodogram& right, int low, int high)
{
    int best = low;
    for (int k = low; k <= high; ++k)
        if (left.power(k) + right.power(k) > left.power(best) + right.power(best))
            best = k;
    return best;
}

// The peak's place between bins, from the logarithms of its power and its
// neighbours' (exact for a Gaussian, close for a Hann window's main lobe).
double refinedBin(const Periodogram& left, const Periodogram& right, int k)
{
    const auto logPower = [&](int i) { return std::log(left.power(i) + right.power(i) + 1e-30); };
    const double below = logPower(k - 1);
    const double at = logPower(k);
    const double above = logPower(k + 1);
    const double curvature = below - 2 * at + above;
    return curvature < 0 ? k + 0.5 * (below - above) / curvature : k;
}

} // namespace

void Ear::listen(std::span<const float> interleaved)
{
    stream_.insert(stream_.end(), interleaved.begin(), interleaved.end());
    findClicks();
    findCues();
    const long excess = static_cast<long>(stream_.size() / 2) - 2 * kKeepFrames;
    if (excess > 0) {
        stream_.erase(stream_.begin(), stream_.begin() + 2 * excess);
        base_ += excess;
    }
}

Ear::Object Ear::objectAt(long endFrame)
{
    Object heard;
    const long first = endFrame - kObjectWindow;
    if (first < base_ || endFrame > frames())
        return heard;
    const float* window = stream_.data() + 2 * (first - base_);
    left_.analyse(window, 2);
    right_.analyse(window + 1, 2);

    namespace voice = sound::voice;
    // An animal: its fundamental, two octaves below the band.
    const int lowFirst = left_.bin(voice::kBandLowHz / 4);
    const int lowLast = left_.bin(voice::kBandHighHz / 4);
    const int low = peakBin(left_, right_, lowFirst, lowLast);
    const double lowAmplitude = left_.amplitude(left_.power(low) + right_.power(low));

    // The band tone: the fruit itself, or the animal's fourth harmonic near four
    // times its fundamental.
    int bandFirst = left_.bin(voice::kBandLowHz);
    int bandLast = left_.bin(voice::kBandHighHz);
    if (lowAmplitude > kHeardAmplitude) {
        const double near = 4 * refinedBin(left_, right_, low);
        bandFirst = std::max(bandFirst, static_cast<int>(near * 0.95));
        bandLast = std::min(bandLast, static_cast<int>(near * 1.05) + 1);
    }
    const int band = peakBin(left_, right_, bandFirst, bandLast);
    const double leftPower = left_.power(band - 1) + left_.power(band) + left_.power(band + 1);
    const double rightPower = right_.power(band - 1) + right_.power(band) + right_.power(band + 1);
    heard.amplitude = left_.amplitude(left_.power(band) + right_.power(band));
    if (heard.amplitude < kHeardAmplitude)
        return heard;
    heard.heard = true;
    heard.fruit = lowAmplitude < kAnimalRatio * heard.amplitude;
    heard.pan = panOf(leftPower, rightPower);
    const int ring = left_.bin(voice::kRingHz);
    double ringPower = 0;
    for (int k = ring - 1; k <= ring + 1; ++k)
        ringPower = std::max(ringPower, left_.power(k) + right_.power(k));
    heard.aligned = left_.amplitude(ringPower) > kRingAmplitude;
    heard.top = voice::topForBandHz(refinedBin(left_, right_, band) * left_.binHz());
    return heard;
}

void Ear::findClicks()
{
    // A click is a short burst in its own band, far above the cues: each local
    // maximum of that band's loudness over windows 128 frames apart is one.
    const int low = clickLeft_.bin(sound::CueBank::kClickHz * 0.85);
    const int high = clickLeft_.bin(sound::CueBank::kClickHz * 1.15);
    while (nextClickHop_ + kClickWindow <= frames()) {
        const float* window = stream_.data() + 2 * (nextClickHop_ - base_);
        clickLeft_.analyse(window, 2);
        clickRight_.analyse(window + 1, 2);
        double leftPower = 0;
        double rightPower = 0;
        for (int k = low; k <= high; ++k) {
            leftPower += clickLeft_.power(k);
            rightPower += clickRight_.power(k);
        }
        // The previous window is a click when it was louder than both neighbours.
        const double power = leftPower + rightPower;
        if (previous_.power > beforePrevious_ && previous_.power >= power
            && clickLeft_.amplitude(previous_.power) > kClickAmplitude)
            clicks_.push_back({previous_.frame + kClickWindow / 2, panOf(previous_.left, previous_.right)});
        beforePrevious_ = previous_.power;
        previous_ = {nextClickHop_, leftPower, rightPower, power};
        nextClickHop_ += kClickHop;
    }
}

void Ear::findCues()
{
    // A cue starts when the cues' band sounds after a silence; every catch is apart
    // from the last cue by a whole fall. Its first note tells which: a caught fruit
    // opens on 1976 Hz (with the level's 2093 Hz when it rises), a caught animal on
    // 1760 Hz gliding down, and no other cue opens within a semitone of either.
    constexpr long kHop = 240;
    constexpr long kQuietFrames = 4800; // 100 ms
    constexpr double kCueAmplitude = 0.03;
    const int low = cueLeft_.bin(sound::CueBank::kLowestHz);
    const int high = cueLeft_.bin(sound::CueBank::kHighestHz);
    for (; nextCueHop_ <= frames(); nextCueHop_ += kHop) {
        const float* window = stream_.data() + 2 * (nextCueHop_ - kObjectWindow - base_);
        cueLeft_.analyse(window, 2);
        cueRight_.analyse(window + 1, 2);
        int peak = low;
        for (int k = low; k <= high; ++k)
            if (cueLeft_.power(k) + cueRight_.power(k) > cueLeft_.power(peak) + cueRight_.power(peak))
                peak = k;
        const bool sounding = cueLeft_.amplitude(cueLeft_.power(peak) + cueRight_.power(peak)) > kCueAmplitude;
        if (!sounding) {
            if (cueSounding_)
                quietSince_ = nextCueHop_;
            cueSounding_ = false;
            continue;
        }
        if (!cueSounding_ && nextCueHop_ - quietSince_ >= kQuietFrames)
            classifyAt_ = nextCueHop_ + 3 * kHop; // the window then lies in the first note
        cueSounding_ = true;
        if (nextCueHop_ == classifyAt_) {
            const double hz = refinedBin(cueLeft_, cueRight_, peak) * cueLeft_.binHz();
            const auto within = [hz](double from, double to) { return hz >= from && hz <= to; };
            Outcome outcome = Outcome::Other;
            if (within(1930, 2140))
                outcome = Outcome::FruitCaught;
            else if (within(1650, 1820))
                outcome = Outcome::AnimalCaught;
            cues_.push_back({nextCueHop_, outcome});
            classifyAt_ = -1;
        }
    }
}
