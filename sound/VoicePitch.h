// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

// How the falling object sounds in play by ear: its pitch rises one octave from the
// start top to the catcher's top, and goes on rising until it is missed. A fruit is
// a pure tone; an animal a reedy tone two octaves lower, whose fourth harmonic
// follows the fruit's pitch, so one band tells the nearness of both and the band
// below tells the kind. The cues keep above this band, so a listener (or a
// program) still hears the object while a cue plays.
namespace sound::voice {

inline constexpr double kFruitStartHz = 523.25; // C5 at the start top
inline constexpr double kOctaveTwips = core::geometry::kCatcherStart.top - core::geometry::kStartTop; // 8400
// Past this the pitch stays: only a window taller than its design lets an object
// fall this far.
inline constexpr double kHighestTop = 10200;

// The animal's harmonics, 1 to 4, as amplitudes relative to its fundamental.
inline constexpr double kAnimalHarmonics[] = {1.0, 0.6, 0.45, 0.5};

// The fruit's pitch at `top` twips, which is also the animal's fourth harmonic.
inline double bandHz(double top)
{
    const double clamped = std::clamp(top, static_cast<double>(core::geometry::kStartTop), kHighestTop);
    return kFruitStartHz * std::exp2((clamped - core::geometry::kStartTop) / kOctaveTwips);
}

inline double fundamentalHz(bool fruit, double top)
{
    return fruit ? bandHz(top) : bandHz(top) / 4;
}

// The inverse of bandHz within its range: the top a pitch of the band stands for.
inline double topForBandHz(double hz)
{
    return core::geometry::kStartTop + kOctaveTwips * std::log2(hz / kFruitStartHz);
}

// The band the object's pitch moves in, with a margin either side.
inline const double kBandLowHz = kFruitStartHz * 0.9;
inline const double kBandHighHz = bandHz(kHighestTop) * 1.1;

// Peak amplitude of the voice: it grows as the object nears, from 60 % at the start
// top to the whole at the catcher's top.
inline constexpr float kVoicePeak = 0.2f;
inline float loudness(double top)
{
    const double nearness = std::clamp((top - core::geometry::kStartTop) / kOctaveTwips, 0.0, 1.0);
    return static_cast<float>(kVoicePeak * (0.6 + 0.4 * nearness));
}

// The ring that joins the voice while the catcher stands where it catches the
// object: a steady soft tone in a band of its own, above every cue and below the
// click, so it masks neither and one short look tells whether it is there.
inline constexpr double kRingHz = 5200;
inline constexpr float kRingPeak = 0.05f;

} // namespace sound::voice
