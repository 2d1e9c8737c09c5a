// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The rules alone for a hundred million ticks with random keys between them; every
// step is checked. A game that ends is followed by a new one.
//   rules_soak [ticks]
#include "tests/support/InvariantCheck.h"

#include "core/Geometry.h"
#include "core/PlayState.h"
#include "core/RandomSource.h"
#include "core/Rules.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class Xorshift : public core::RandomSource {
public:
    void seedFromClock() override {}
    double next() override { return core::unitInterval(bits()); }
    std::uint64_t bits()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1DULL;
    }

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

constexpr float kDesignBottom = core::geometry::kClientHeight;

} // namespace

int main(int argc, char** argv)
{
    const long long total = argc > 1 ? std::atoll(argv[1]) : 100'000'000LL;
    Xorshift random;
    const auto start = std::chrono::steady_clock::now();
    long long games = 0;
    long long keys = 0;
    long long catches = 0;
    int bestScore = 0;
    long long tick = 0;
    while (tick < total) {
        ++games;
        InvariantCheck invariants;
        core::PlayState state;
        core::gameStart(state, random, u"soak");
        if (std::string broken = invariants.afterStart(state, u"soak"); !broken.empty()) {
            std::printf("game %lld: %s\n", games, broken.c_str());
            return 1;
        }
        while (state.tickRunning && tick < total) {
            // Up to three key-downs: mostly arrows, sometimes any code and shift.
            for (std::uint64_t n = random.bits() % 4; n > 0; --n) {
                const std::uint64_t draw = random.bits();
                const auto code = static_cast<std::int16_t>(draw % 8 == 0 ? (draw >> 16) : (draw & 1 ? 37 : 39));
                const core::PlayState before = state;
                core::catcherMovement(state, code, static_cast<std::int16_t>(draw >> 32));
                ++keys;
                if (std::string broken = invariants.afterKey(before, state, code); !broken.empty()) {
                    std::printf("tick %lld: %s\n", tick, broken.c_str());
                    return 1;
                }
            }
            const core::PlayState before = state;
            core::gameTick(state, random, kDesignBottom);
            ++tick;
            catches += state.score != before.score;
            if (std::string broken = invariants.afterTick(before, state, kDesignBottom); !broken.empty()) {
                std::printf("tick %lld: %s\n", tick, broken.c_str());
                return 1;
            }
            bestScore = std::max(bestScore, state.score);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("Rules soak: %lld ticks, %lld key-downs, %lld games, %lld catches, best score %d, "
                "every step checked, no invariant broken (%.1f s)\n",
        tick, keys, games, catches, bestScore, seconds);
    return 0;
}
