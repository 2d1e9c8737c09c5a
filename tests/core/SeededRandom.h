#pragma once

#include "core/RandomSource.h"

#include <cstdint>
#include <random>

// A Mersenne Twister with a fixed seed, so a long game is the same on every run.
// "Seeding from the clock" restarts it from that seed.
class SeededRandom : public core::RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : seed_(seed), engine_(seed) {}

    void seedFromClock() override
    {
        engine_.seed(seed_);
        ++seeds;
    }

    // 53 random bits over 2^53: uniform in [0, 1) and never 1, which
    // std::generate_canonical does not promise everywhere.
    double next() override
    {
        const std::uint64_t high = engine_() >> 5;  // 27 bits
        const std::uint64_t low = engine_() >> 6;   // 26 bits
        ++draws;
        return static_cast<double>((high << 26) | low) / 9007199254740992.0;
    }

    int seeds = 0;
    int draws = 0;

private:
    std::uint32_t seed_;
    std::mt19937 engine_;
};
