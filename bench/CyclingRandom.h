// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/RandomSource.h"

// Picks that visit every lane in turn, each with a kind that also cycles, so a run
// shows every sprite in every lane. Pairs come as lane, kind.
class CyclingRandom : public core::RandomSource {
public:
    void seedFromClock() override {}
    double next() override;

private:
    long draws_ = 0;
};
