#include "PlayStateText.h"
#include "SeededRandom.h"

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

constexpr int kTickLimit = 50000;  // per game; a game that runs this long is let go

bool sameSlot(const core::DropSlot& a, const core::DropSlot& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height
        && a.visible == b.visible && a.shownKind == b.shownKind;
}

// Key-downs between two ticks: up to three, mostly arrows, a stray key now and then.
// With probability `skill` an arrow steers towards a falling fruit's catch window, or
// out of an animal's, so that some games last and climb the levels.
std::vector<std::int16_t> keysBetweenTicks(const core::PlayState& state, std::mt19937& player,
                                           double skill)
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

float keyStep(std::int16_t key)
{
    if (key == core::kKeyLeft)
        return -110;
    if (key == core::kKeyRight)
        return 110;
    return 0;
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
    core::PlayState state;
    core::gameStart(state, random, u"テスト");
    bool caughtOnce = false;

    while (state.tickRunning && record.ticks < kTickLimit) {
        for (std::int16_t key : keysBetweenTicks(state, player, skill)) {
            const float left = state.car.left;
            core::catcherMovement(state, key, 0);
            EXPECT_EQ(state.car.left, left + keyStep(key)) << "key " << key;
        }

        const core::PlayState before = state;
        const int drawsBefore = random.draws;
        core::gameTick(state, random, bottom);
        ++record.ticks;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", tick " + std::to_string(record.ticks));

        EXPECT_GE(state.lane, 0);
        EXPECT_LT(state.lane, 6);
        EXPECT_GE(state.kind, 0);
        EXPECT_LT(state.kind, 6);
        for (int lane = 0; lane < 6; ++lane) {
            if (lane != before.lane) {
                EXPECT_TRUE(sameSlot(state.fruit[lane], before.fruit[lane])) << "slot " << lane;
            }
        }

        const bool gone = !state.fruit[before.lane].visible;
        const bool caught = gone && state.score != before.score;
        const bool fruit = core::isFruit(before.kind);
        EXPECT_EQ(state.score - before.score, caught ? (fruit ? 1 : -3) : 0);
        EXPECT_EQ(state.drops - before.drops, gone && !caught && fruit ? 1 : 0);
        EXPECT_EQ(random.draws - drawsBefore, gone ? 2 : 0);
        EXPECT_EQ(state.car.left, before.car.left);

        caughtOnce = caughtOnce || caught;
        EXPECT_EQ(state.scoreText, caughtOnce ? core::decimalText(state.score) : u"\uFF10");

        const bool over = state.drops > 2 || state.score < 0;
        EXPECT_EQ(state.gameOver, over);
        EXPECT_EQ(state.tickRunning, !over);
        const auto level = std::find_if(core::kLevels.begin(), core::kLevels.end(),
                                        [&](const core::Level& l) { return l.score == state.score; });
        if (!over && level != core::kLevels.end()) {
            EXPECT_EQ(state.levelText, level->text);
            EXPECT_EQ(state.tickInterval, level->tickInterval);
        } else {
            EXPECT_EQ(state.levelText, before.levelText);
            EXPECT_EQ(state.tickInterval, before.tickInterval);
        }
        record.highestScore = std::max(record.highestScore, state.score);
        if (testing::Test::HasFailure())
            return record;
    }

    // The window ticks no more; key-downs still reach the catcher and nothing else.
    if (!state.tickRunning) {
        for (int n = 0; n < 300; ++n) {
            for (std::int16_t key : keysBetweenTicks(state, player, 0.0)) {
                core::PlayState expected = state;
                expected.car.left += keyStep(key);
                core::catcherMovement(state, key, 0);
                EXPECT_EQ(describe(state), describe(expected));
            }
        }
    }
    return record;
}

} // namespace

TEST(LongGame, RandomGamesKeepEveryInvariantAfterEveryTick)
{
    struct Game {
        std::uint32_t seed;
        double skill;
        float bottom;  // twips
    };
    const Game games[] = {
        {1, 0.0, 8670},  {2, 0.5, 8670},   {3, 0.9, 8670},  {4, 0.97, 8670},
        {5, 0.8, 8670},  {6, 0.95, 12000}, {7, 0.98, 7200}, {8, 0.9, 6000},
        {9, 0.7, 8670},  {10, 0.97, 9000},
    };
    int ticks = 0;
    int highest = 0;
    for (const Game& game : games) {
        const GameRecord record = playAndCheck(game.seed, game.skill, game.bottom);
        ASSERT_FALSE(HasFailure()) << "seed " << game.seed;
        ticks += record.ticks;
        highest = std::max(highest, record.highestScore);
        std::printf("seed %u: %d ticks, highest score %d\n", game.seed, record.ticks,
                    record.highestScore);
    }
    // The run means something only when it was long and went past the top level.
    EXPECT_GT(ticks, 20000);
    EXPECT_GT(highest, 40);
}
