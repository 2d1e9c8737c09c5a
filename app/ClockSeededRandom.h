// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/RandomSource.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace app {

// The program's generator: seeded from the clock by the game start.
class ClockSeededRandom : public core::RandomSource {
public:
    void seedFromClock() override
    {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        engine_.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    }
    double next() override { return core::unitInterval(engine_()); }

private:
    std::mt19937_64 engine_{0};
};

} // namespace app
