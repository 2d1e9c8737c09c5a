// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "CueBank.h"

#include "AudioFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

// One tone of a cue: it starts at `hz` softly (no click) and, where `toHz` is given,
// glides there over its length on a logarithmic path; it decays at `decayPerSecond`
// and ends softly. `octave` is the level of its octave above, for a brighter tone,
// and `beatHz` adds a second tone that far above, for a rough one.
struct Tone {
    double atSeconds = 0;
    double lengthSeconds = 0;
    double hz = 0;
    double toHz = 0; // 0: held at `hz`
    double decayPerSecond = 3;
    double octave = 0;
    double beatHz = 0;

    constexpr double endHz() const { return toHz > 0 ? toHz : hz; }
    constexpr double lowestHz() const { return std::min(hz, endHz()); }
    constexpr double highestHz() const
    {
        const double top = std::max(hz, endHz());
        return std::max({top, octave > 0 ? 2 * top : 0, beatHz > 0 ? top * (1 + beatHz / hz) : 0});
    }
};

// A rising fourth, the second note ringing: off we go.
constexpr Tone kStart[] = {
    {.lengthSeconds = 0.12, .hz = 1568, .decayPerSecond = 4, .octave = 0.3},
    {.atSeconds = 0.13, .lengthSeconds = 0.32, .hz = 2093, .decayPerSecond = 6, .octave = 0.3},
};
// A coin: two quick notes up, bright.
constexpr Tone kFruitCaught[] = {
    {.lengthSeconds = 0.06, .hz = 1976, .decayPerSecond = 2, .octave = 0.4},
    {.atSeconds = 0.055, .lengthSeconds = 0.18, .hz = 2637, .decayPerSecond = 12},
};
// A falling buzz, two tones beating 100 times a second.
constexpr Tone kAnimalCaught[] = {
    {.lengthSeconds = 0.26, .hz = 1760, .toHz = 1480, .octave = 0.5, .beatHz = 100},
};
// A long slide down.
constexpr Tone kFruitMissed[] = {
    {.lengthSeconds = 0.32, .hz = 2400, .toHz = 1500, .decayPerSecond = 4},
};
// A quick arpeggio up, the top note held.
constexpr Tone kLevelUp[] = {
    {.lengthSeconds = 0.06, .hz = 2093},
    {.atSeconds = 0.05, .lengthSeconds = 0.06, .hz = 2637},
    {.atSeconds = 0.10, .lengthSeconds = 0.06, .hz = 3136},
    {.atSeconds = 0.15, .lengthSeconds = 0.2, .hz = 4186, .decayPerSecond = 8},
};
// Three slow notes down, the last held longest.
constexpr Tone kGameOver[] = {
    {.lengthSeconds = 0.14, .hz = 2349},
    {.atSeconds = 0.15, .lengthSeconds = 0.14, .hz = 1976, .octave = 0.3},
    {.atSeconds = 0.30, .lengthSeconds = 0.18, .hz = 1661, .octave = 0.3},
};

constexpr std::span<const Tone> tonesOf(Cue cue)
{
    switch (cue) {
    case Cue::Start:
        return kStart;
    case Cue::FruitCaught:
        return kFruitCaught;
    case Cue::AnimalCaught:
        return kAnimalCaught;
    case Cue::FruitMissed:
        return kFruitMissed;
    case Cue::LevelUp:
        return kLevelUp;
    case Cue::GameOver:
        return kGameOver;
    }
    return {};
}

// The cues keep to their band, where neither the falling object nor the click sounds:
// every partial a tone declares, it plays.
consteval bool everyPartialInBand()
{
    for (Cue cue : kCues) {
        if (tonesOf(cue).empty())
            return false;
        for (const Tone& tone : tonesOf(cue))
            if (tone.lowestHz() < CueBank::kLowestHz || tone.highestHz() > CueBank::kHighestHz)
                return false;
    }
    return true;
}
static_assert(everyPartialInBand(), "a cue's tone lies outside the cues' band");

constexpr double kAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.02;

// A raised cosine from 0 to 1 over `length` seconds, for the edges of a tone.
double fade(double t, double length)
{
    if (t >= length)
        return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// The glide and the decay run as products a sample, so a tone costs one sine a
// sample: the whole bank takes a few milliseconds.
void addPartial(std::vector<float>& out, const Tone& tone, double ratio, double level)
{
    const auto first = static_cast<std::size_t>(std::lround(tone.atSeconds * kSampleRate));
    const int length = static_cast<int>(std::lround(tone.lengthSeconds * kSampleRate));
    const double glidePerSample = std::exp(std::log(tone.endHz() / tone.hz) / length);
    const double decayPerSample = std::exp(-tone.decayPerSecond / kSampleRate);
    double increment = 2 * std::numbers::pi * ratio * tone.hz / kSampleRate;
    double phase = 0;
    double envelope = level;
    for (int n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        const double edges = fade(t, kAttackSeconds) * fade(tone.lengthSeconds - t, kReleaseSeconds);
        out[first + static_cast<std::size_t>(n)] += static_cast<float>(envelope * edges * std::sin(phase));
        phase += increment;
        if (phase > 2 * std::numbers::pi)
            phase -= 2 * std::numbers::pi;
        increment *= glidePerSample;
        envelope *= decayPerSample;
    }
}

std::vector<float> render(std::span<const Tone> tones)
{
    double end = 0;
    for (const Tone& tone : tones)
        end = std::max(end, tone.atSeconds + tone.lengthSeconds);
    std::vector<float> out(static_cast<std::size_t>(std::lround(end * kSampleRate)) + 1, 0.0f);
    for (const Tone& tone : tones) {
        addPartial(out, tone, 1, 1);
        if (tone.octave > 0)
            addPartial(out, tone, 2, tone.octave);
        if (tone.beatHz > 0)
            addPartial(out, tone, 1 + tone.beatHz / tone.hz, 1);
    }
    float peak = 0;
    for (float sample : out)
        peak = std::max(peak, std::abs(sample));
    for (float& sample : out)
        sample *= CueBank::kCuePeak / peak;
    return out;
}

} // namespace

CueBank::CueBank()
    : click_(renderClick())
{
    for (Cue cue : kCues)
        cues_[static_cast<std::size_t>(cue)] = renderCue(cue);
}

std::vector<float> CueBank::renderCue(Cue cue)
{
    return render(tonesOf(cue));
}

std::vector<float> CueBank::renderClick()
{
    // 3 ms of a high tone in a smooth window: a tick, alone in its band.
    const int length = kSampleRate * 3 / 1000;
    std::vector<float> out(static_cast<std::size_t>(length));
    for (int n = 0; n < length; ++n) {
        const double window = std::sin(std::numbers::pi * (n + 0.5) / length);
        out[static_cast<std::size_t>(n)] = static_cast<float>(
            kClickPeak * window * window * std::sin(2 * std::numbers::pi * kClickHz * n / kSampleRate));
    }
    return out;
}

} // namespace sound
