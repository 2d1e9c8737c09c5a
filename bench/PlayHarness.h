// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "CyclingRandom.h"

#include "platform/Program.h"
#include "screens/Forms.h"
#include "tests/support/DialogDriver.h"

#include <QString>

#include <functional>

namespace screens {
class Form2;
}

// The whole program as a player starts it: the title window, Yes, a name; the
// harness answers the modal boxes as a player would. Needs a QApplication.
class PlayHarness {
public:
    // Returns the play window once the game has started.
    screens::Form2* startGame(const QString& name);

    // Puts the running game at the top level (30 ms) with a score that no caught
    // animal brings below zero within hours, and forgives dropped fruit before every
    // tick, so one game runs as long as the harness likes. `beforeTick` runs first.
    void holdTopLevel(std::function<void()> beforeTick = {});

    screens::Form2* play() const;

    platform::Program program;
    CyclingRandom random;
    screens::Forms forms{random};

private:
    DialogDriver player_;
};
