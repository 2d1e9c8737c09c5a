// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "AudioDevice.h"
#include "CommandQueue.h"
#include "Conductor.h"
#include "Mixer.h"

#include "core/PlayState.h"
#include "core/TickOutcome.h"

namespace sound {

// The game's sound, made by the program when the player asks for sound or play by
// ear; without it nothing of sound is allocated or opened. The calls come from the
// game thread and return at once whatever the sound server does: each only queues
// a command for the audio thread.
class Sound {
public:
    enum class Mode {
        Cues,  // a cue for each outcome
        ByEar, // the cues, the falling object's voice and the catcher's clicks
    };

    explicit Sound(Mode mode)
        : conductor_(queue_, mode == Mode::ByEar)
        , device_(mixer_, queue_)
    {
    }

    // What the desktop's volume control shows beside the stream, and how much sound
    // the server keeps queued, for a program that may sound: called at its start,
    // before any thread runs.
    static void setStreamEnvironment() { AudioDevice::setServerEnvironment(); }

    // Opens the stream to the sound server. False when there is none; the game then
    // plays silently, and the calls below still return at once.
    bool open() { return device_.open(); }
    // Silent because SDL is not installed, which the package only recommends.
    bool libraryMissing() const { return device_.libraryMissing(); }

    void gameStarted() { conductor_.gameStarted(); }
    void ticked(const core::PlayState& state, const core::TickOutcome& outcome) { conductor_.ticked(state, outcome); }
    void catcherMoved(const core::PlayState& state) { conductor_.catcherMoved(state); }
    void gameEnded() { conductor_.gameEnded(); }

private:
    CommandQueue queue_;
    Mixer mixer_;
    Conductor conductor_;
    AudioDevice device_; // last: closed before what its callback uses goes
};

} // namespace sound
