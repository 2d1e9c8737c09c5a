// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/support/Ear.h"

// A player who only hears the game and has learnt its playfield: where in the stereo
// image each lane sits (the ear tells the lane) and how many arrow presses from its
// start the wagon catches in each lane. It keeps track of the wagon by counting its
// own presses. It walks the wagon under each fruit it hears and out from under each
// animal.
class ByEarPlayer {
public:
    // The presses to make after hearing `heard`: negative to the left, positive to
    // the right. The player assumes each one is made.
    int presses(const Ear::Object& heard);

private:
    int steps_ = 0; // the wagon's place, in key steps right of its start
    Ear::Object last_;
};
