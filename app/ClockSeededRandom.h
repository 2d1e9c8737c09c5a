// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/RandomSource.h"

#include <cstdint>
#include <random>

namespace app {

// The program's generator: seeded from the clock by the game start.
class ClockSeededRandom : public core::RandomSource {
public:
    void seedFromClock() override;
    double next() override;

private:
    std::mt19937_64 engine_{0};
};

} // namespace app
