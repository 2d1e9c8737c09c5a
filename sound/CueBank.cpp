// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "CueBank.h"

#include "AudioFormat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace sound {

namespace {

// One tone of a cue: its pitch glides from `fromHz` to `toHz` over its length on a
// logarithmic path; it starts softly (no click), then decays at `decayPerSecond` and
// ends softly. `second` is the level of its octave above, for a brighter tone, and
// `beatHz` adds a second tone that far above, for a rough one.
struct Tone {
    double startSeconds = 0;
    double lengthSeconds = 0;
    double fromHz = 0;
    double toHz = 0;
    double decayPerSecond = 3;
    double second = 0;
    double beatHz = 0;
};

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
    const auto first = static_cast<std::size_t>(std::lround(tone.startSeconds * kSampleRate));
    const int length = static_cast<int>(std::lround(tone.lengthSeconds * kSampleRate));
    const double glidePerSample = std::exp(std::log(tone.toHz / tone.fromHz) / length);
    const double decayPerSample = std::exp(-tone.decayPerSecond / kSampleRate);
    double increment = 2 * std::numbers::pi * ratio * tone.fromHz / kSampleRate;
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

std::vector<float> render(std::initializer_list<Tone> tones)
{
    double end = 0;
    for (const Tone& tone : tones)
        end = std::max(end, tone.startSeconds + tone.lengthSeconds);
    std::vector<float> out(static_cast<std::size_t>(std::lround(end * kSampleRate)) + 1, 0.0f);
    for (const Tone& tone : tones) {
        addPartial(out, tone, 1, 1);
        if (tone.second > 0 && 2 * std::max(tone.fromHz, tone.toHz) <= CueBank::kHighestHz)
            addPartial(out, tone, 2, tone.second);
        if (tone.beatHz > 0)
            addPartial(out, tone, 1 + tone.beatHz / tone.fromHz, 1);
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
    for (int n = 0; n < kCueCount; ++n)
        cues_[n] = renderCue(static_cast<Cue>(n));
}

std::vector<float> CueBank::renderCue(Cue cue)
{
    switch (cue) {
    case Cue::Start: // a rising fourth, the second note ringing: off we go
        return render({{0.0, 0.12, 1568, 1568, 4, 0.3}, {0.13, 0.32, 2093, 2093, 6, 0.3}});
    case Cue::FruitCaught: // a coin: two quick notes up, bright
        return render({{0.0, 0.06, 1976, 1976, 2, 0.4}, {0.055, 0.18, 2637, 2637, 12, 0.2}});
    case Cue::AnimalCaught: // a falling buzz, two tones beating 100 times a second
        return render({{0.0, 0.26, 1760, 1480, 3, 0.5, 100}});
    case Cue::FruitMissed: // a long slide down
        return render({{0.0, 0.32, 2400, 1500, 4, 0.3}});
    case Cue::LevelUp: // a quick arpeggio up, the top note held
        return render(
            {{0.0, 0.06, 2093, 2093}, {0.05, 0.06, 2637, 2637}, {0.10, 0.06, 3136, 3136}, {0.15, 0.2, 4186, 4186, 8}});
    case Cue::GameOver: // three slow notes down, the last held longest
        return render(
            {{0.0, 0.14, 2349, 2349, 3, 0.3}, {0.15, 0.14, 1976, 1976, 3, 0.3}, {0.30, 0.18, 1661, 1661, 3, 0.3}});
    }
    return {};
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
