// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Cue.h"

#include <array>
#include <span>
#include <vector>

namespace sound {

// The game's own sounds, synthesised once when sound is turned on (mono, at the
// stream's rate) so the audio callback only copies them. The same every run.
class CueBank {
public:
    CueBank();

    std::span<const float> cue(Cue cue) const { return cues_[static_cast<int>(cue)]; }
    std::span<const float> click() const { return click_; }

    // Synthesis alone, for whoever wants one sound without the bank.
    static std::vector<float> renderCue(Cue cue);
    static std::vector<float> renderClick();

    // Peak of every cue and of the click. With the voice's peak they leave the
    // usual overlaps (the falling object, a catch with its level up, a click) below
    // the ceiling; the limiter takes care of the rest.
    static constexpr float kCuePeak = 0.28f;
    static constexpr float kClickPeak = 0.12f;
    // Every cue's partials lie between these, above the falling object's band and
    // below the click's.
    static constexpr double kLowestHz = 1450;
    static constexpr double kHighestHz = 4500;
    static constexpr double kClickHz = 6500;

private:
    std::array<std::vector<float>, kCueCount> cues_;
    std::vector<float> click_;
};

} // namespace sound
