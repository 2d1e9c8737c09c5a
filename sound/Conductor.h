// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "CommandQueue.h"

#include "core/PlayState.h"
#include "core/TickOutcome.h"

namespace sound {

// Turns what happens in a game into what the mixer plays: a cue for each outcome,
// and in play by ear the falling object's voice and the catcher's clicks. Runs on
// the game thread; each call only writes to the queue.
class Conductor {
public:
    Conductor(CommandQueue& queue, bool byEar);

    void gameStarted();
    void ticked(const core::PlayState& state, const core::TickOutcome& outcome);
    void catcherMoved(const core::PlayState& state);
    void gameEnded();

private:
    void send(const Command& command);

    CommandQueue& queue_;
    bool byEar_;
};

} // namespace sound
