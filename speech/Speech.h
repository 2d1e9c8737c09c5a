// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Language.h"
#include "SpeechDispatcher.h"

#include "core/PlayState.h"
#include "core/TickOutcome.h"

#include <QString>

namespace speech {

// What a sighted player reads as it changes, said aloud in play by ear: the score
// after each catch, the level when it rises, and at the end that the game is over
// and its final score. Each change is said once, in one message per tick.
class Speech {
public:
    explicit Speech(Language language);

    // Connects to the speech service; until then, and without one, nothing is said.
    void open() { dispatcher_.open(); }

    void ticked(const core::PlayState& state, const core::TickOutcome& outcome);

    // Says once that the game is silent for want of SDL: now, or where the speech
    // service is not there yet, before the first tick's message it can take.
    void soundMissing();

    // What a tick's changes are said as; empty when nothing the player reads changed.
    static QString message(Language language, const core::PlayState& state, const core::TickOutcome& outcome);

private:
    Language language_;
    SpeechDispatcher dispatcher_;
    bool soundMissingUnsaid_ = false;
};

} // namespace speech
