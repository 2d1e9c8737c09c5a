// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The rules' game tick alone, and one catcher movement, in ns. The game is held
// running: a dropped fruit is forgiven so the game-over test never ends it.
#include "core/Geometry.h"
#include "core/PlayState.h"
#include "core/RandomSource.h"
#include "core/Rules.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// xorshift64*: fast, so the figure is the tick's and not the generator's.
class FastRandom : public core::RandomSource {
public:
    void seedFromClock() override {}
    double next() override
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return core::unitInterval(state_ * 0x2545F4914F6CDD1DULL);
    }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

constexpr float kDesignBottom = core::geometry::kClientHeight;

void GameTick(benchmark::State& run)
{
    FastRandom random;
    core::PlayState state;
    core::gameStart(state, random, u"bench");
    state.score = 100'000; // no caught animal brings it below zero here
    for (auto _ : run) {
        core::gameTick(state, random, kDesignBottom);
        state.drops = 0;
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(GameTick);

void CatcherMovement(benchmark::State& run)
{
    core::PlayState state;
    std::int16_t key = core::kKeyLeft;
    for (auto _ : run) {
        core::catcherMovement(state, key, 0);
        key = key == core::kKeyLeft ? core::kKeyRight : core::kKeyLeft;
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(CatcherMovement);

} // namespace
