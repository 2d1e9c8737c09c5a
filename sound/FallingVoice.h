// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

namespace sound {

// The falling object heard in play by ear: a tone held from tick to tick, its pitch
// and loudness set by the object's top (VoicePitch.h), its timbre by its kind, and
// panned to its lane. Pitch steps keep the phase, and the level moves in short
// ramps, so nothing clicks.
class FallingVoice {
public:
    FallingVoice();

    void sound(bool fruit, float pan, float top);
    void silence();

    // Adds the voice to an interleaved stereo buffer.
    void addTo(float* interleaved, int frames);

private:
    float waveform(double phase) const;

    bool fruit_ = true;
    double phase_ = 0;     // of the fundamental, radians
    double increment_ = 0; // radians a sample
    float left_ = 0;       // gains now
    float right_ = 0;
    float targetLeft_ = 0; // gains being ramped to
    float targetRight_ = 0;
    float animalScale_ = 1; // brings the animal's waveform to a peak of 1
};

} // namespace sound
