// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/RandomSource.h"

#include <cstdint>
#include <random>

// A Mersenne Twister with a fixed seed, so a long game is the same on every run.
// "Seeding from the clock" restarts it from that seed.
class SeededRandom : public core::RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed)
        : seed_(seed)
        , engine_(seed)
    {
    }

    void seedFromClock() override
    {
        engine_.seed(seed_);
        ++seeds;
    }

    double next() override
    {
        ++draws;
        return core::unitInterval(engine_());
    }

    int seeds = 0;
    int draws = 0;

private:
    std::uint32_t seed_;
    std::mt19937_64 engine_;
};
