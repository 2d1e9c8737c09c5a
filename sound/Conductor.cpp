// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Conductor.h"

#include "Pan.h"

#include "core/Rules.h"

namespace sound {

Conductor::Conductor(CommandQueue& queue, bool byEar)
    : queue_(queue)
    , byEar_(byEar)
{
}

void Conductor::send(const Command& command)
{
    // A full ring means the audio thread has stopped: the game goes on in silence.
    (void)queue_.push(command);
}

void Conductor::gameStarted()
{
    send({.type = Command::Type::PlayCue, .cue = Cue::Start});
}

void Conductor::ticked(const core::PlayState& state, const core::TickOutcome& outcome)
{
    // Where the object fell; after a catch or a miss its slot is back at its lane start.
    const float pan = playfieldPan(state.fruit[outcome.lane]);
    if (byEar_) {
        if (outcome.landing == core::Landing::Falling)
            send({.type = Command::Type::Voice,
                .fruit = outcome.fruit(),
                .pan = pan,
                .top = state.fruit[outcome.lane].top,
                .aligned = core::catcherUnderCurrentObject(state)});
        else
            send({.type = Command::Type::Silence});
    }
    if (outcome.landing == core::Landing::Caught)
        send({.type = Command::Type::PlayCue,
            .cue = outcome.fruit() ? Cue::FruitCaught : Cue::AnimalCaught,
            .pan = pan});
    // A missed animal is no loss: the voice falling silent says it has passed.
    if (outcome.landing == core::Landing::Missed && outcome.fruit())
        send({.type = Command::Type::PlayCue, .cue = Cue::FruitMissed, .pan = pan});
    // A caught animal that lands on a lower level's score steps the game back; its
    // own cue says enough.
    if (outcome.levelRose)
        send({.type = Command::Type::PlayCue, .cue = Cue::LevelUp});
    if (outcome.gameOver)
        send({.type = Command::Type::PlayCue, .cue = Cue::GameOver});
}

void Conductor::catcherMoved(const core::PlayState& state)
{
    if (byEar_)
        send({.type = Command::Type::Click,
            .pan = playfieldPan(state.car),
            .aligned = core::catcherUnderCurrentObject(state)});
}

void Conductor::gameEnded()
{
    send({.type = Command::Type::Silence});
}

} // namespace sound
