// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "SeededRandom.h"

#include "tests/support/InvariantCheck.h"

#include "core/Rules.h"
#include "core/SpriteKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kTickLimit = 50000; // per game; a game that runs this long is let go

// Key-downs between two ticks: up to three, mostly arrows, a stray key now and then.
// With probability `skill` an arrow steers towards a falling fruit's catch window, or
// out of an animal's, so that some games last and climb the levels.
std::vector<std::int16_t> keysBetweenTicks(const core::PlayState& state, std::mt19937& player, double skill)
{
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<int> count(0, 3);
    std::uniform_int_distribution<int> anyKey(0, 255);
    std::vector<std::int16_t> keys;
    const float slotLeft = state.fruit[state.lane].left;
    for (int n = count(player); n > 0; --n) {
        const double roll = chance(player);
        if (roll < skill) {
            const float left = state.car.left;
            const bool inWindow = left > slotLeft - 420 && left < slotLeft;
            if (core::isFruit(state.kind)) {
                if (left >= slotLeft - 110)
                    keys.push_back(core::kKeyLeft);
                else if (left <= slotLeft - 420 + 110)
                    keys.push_back(core::kKeyRight);
            } else if (inWindow) {
                keys.push_back(left < slotLeft - 210 ? core::kKeyLeft : core::kKeyRight);
            }
        } else if (roll < skill + (1 - skill) * 0.9) {
            keys.push_back(chance(player) < 0.5 ? core::kKeyLeft : core::kKeyRight);
        } else {
            keys.push_back(static_cast<std::int16_t>(anyKey(player)));
        }
    }
    return keys;
}

struct GameRecord {
    int ticks = 0;
    int highestScore = 0;
};

// Plays one game to its end the way the play window does, checking after every
// key-down and every tick what must always hold.
GameRecord playAndCheck(std::uint32_t seed, double skill, float bottom)
{
    GameRecord record;
    SeededRandom random(seed);
    std::mt19937 player(seed ^ 0x9E3779B9u);
    InvariantCheck invariants;
    core::PlayState state;
    core::gameStart(state, random, u"テスト");
    EXPECT_EQ(invariants.afterStart(state, u"テスト"), "");

    const auto pressKeys = [&](double keySkill) {
        for (std::int16_t key : keysBetweenTicks(state, player, keySkill)) {
            const core::PlayState before = state;
            core::catcherMovement(state, key, 0);
            EXPECT_EQ(invariants.afterKey(before, state, key), "") << "key " << key;
        }
    };

    while (state.tickRunning && record.ticks < kTickLimit) {
        pressKeys(skill);
        const core::PlayState before = state;
        const int drawsBefore = random.draws;
        core::gameTick(state, random, bottom);
        ++record.ticks;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", tick " + std::to_string(record.ticks));

        EXPECT_EQ(invariants.afterTick(before, state, bottom), "");
        // A new pair of picks after a catch or a miss, and no draw otherwise.
        const bool gone = !state.fruit[before.lane].visible;
        EXPECT_EQ(random.draws - drawsBefore, gone ? 2 : 0);
        record.highestScore = std::max(record.highestScore, state.score);
        if (testing::Test::HasFailure())
            return record;
    }

    // The window ticks no more; key-downs still reach the catcher and nothing else.
    if (!state.tickRunning) {
        for (int n = 0; n < 300; ++n)
            pressKeys(0.0);
    }
    return record;
}

} // namespace

TEST(LongGame, RandomGamesKeepEveryInvariantAfterEveryTick)
{
    struct Game {
        std::uint32_t seed;
        double skill;
        float bottom; // twips
    };
    const Game games[] = {
        {1, 0.0, 8670},
        {2, 0.5, 8670},
        {3, 0.9, 8670},
        {4, 0.97, 8670},
        {5, 0.8, 8670},
        {6, 0.95, 12000},
        {7, 0.98, 7200},
        {8, 0.9, 6000},
        {9, 0.7, 8670},
        {10, 0.97, 9000},
    };
    int ticks = 0;
    int highest = 0;
    for (const Game& game : games) {
        const GameRecord record = playAndCheck(game.seed, game.skill, game.bottom);
        ASSERT_FALSE(HasFailure()) << "seed " << game.seed;
        ticks += record.ticks;
        highest = std::max(highest, record.highestScore);
        std::printf("seed %u: %d ticks, highest score %d\n", game.seed, record.ticks, record.highestScore);
    }
    // The run means something only when it was long and went past the top level.
    EXPECT_GT(ticks, 20000);
    EXPECT_GT(highest, 40);
}
