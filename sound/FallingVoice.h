// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Pan.h"

namespace sound {

// The falling object heard in play by ear: a tone held from tick to tick, its pitch
// and loudness set by the object's top (VoicePitch.h), its timbre by its kind, and
// panned to where it falls. While the catcher stands where it catches the object, a
// soft high ring sounds with it. Pitch steps keep the phase, and the levels move in
// short ramps, so nothing clicks.
class FallingVoice {
public:
    FallingVoice();

    void sound(bool fruit, float pan, float top, bool aligned);
    // The catcher moved: whether it now stands where it catches the object.
    void align(bool aligned);
    void silence();

    // Adds the voice to an interleaved stereo buffer.
    void addTo(float* interleaved, int frames);

private:
    static double animalWave(double phase);
    void aimRing();

    bool fruit_ = true;
    bool aligned_ = false;
    double phase_ = 0;     // of the fundamental, radians
    double increment_ = 0; // radians a sample
    float left_ = 0;       // gains now
    float right_ = 0;
    float targetLeft_ = 0; // gains being ramped to
    float targetRight_ = 0;
    float animalScale_ = 1; // brings the animal's waveform to a peak of 1
    StereoGain place_{};    // the object's place, which the ring shares
    double ringPhase_ = 0;
    float ring_ = 0; // the ring's level now, and the one being ramped to
    float targetRing_ = 0;
};

} // namespace sound
