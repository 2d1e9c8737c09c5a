// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Render.h"

#include "core/Rules.h"
#include "sound/Conductor.h"
#include "sound/Pan.h"
#include "tests/core/GameDriver.h"
#include "tests/support/Ear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace {

// A whole game played at the fastest tick, 30 ms (three buffers), by a player who
// walks the catcher under every fruit and away from every animal with one key press
// a buffer, while the game's audio is rendered as the device would play it. What the
// game knew at each tick is kept beside what the ear then heard.
class ScriptedGameByEar : public ::testing::Test {
protected:
    static constexpr int kBuffersPerTick = 3;

    struct Truth {
        long endFrame; // the last frame of the tick's audio
        core::TickOutcome outcome;
        float top;
        float pan;                   // where the object sounds
        std::optional<bool> aligned; // the catcher stands where it catches it, through the last buffers
        Ear::Object heard;           // in the tick's last 1024 frames
    };
    struct Press {
        long frame; // where its click starts
        float pan;
    };

    void SetUp() override
    {
        // Every lane with a fruit and an animal, animals right after catches (so a
        // cue overlaps the next object), a level up, two misses and the end.
        game.start({3, 0});
        game.random.addPicks({0, 4, 5, 1, 1, 3, 2, 2, 4, 5, 0, 1, 5, 3, 1, 0, 2, 4, 4, 2, 3, 5, 0, 0});
        game.random.addPicks({5, 1, 2, 0, 4, 3, 1, 2, 3, 1}); // then the player lets fruit fall
        conductor.gameStarted();
        int objects = 0;
        for (int tick = 0; tick < 2000 && !game.state.gameOver; ++tick) {
            // The twelfth object, an animal, is caught on purpose; from the fifteenth
            // on everything falls.
            const bool wanted = objects < 14 && (core::isFruit(game.state.kind) || objects == 11);
            const core::TickOutcome outcome = core::gameTick(game.state, game.random, GameDriver::kDesignBottom);
            conductor.ticked(game.state, outcome);
            objects += outcome.landing == core::Landing::Falling ? 0 : 1;
            const std::size_t heardUpTo = mix.stream.size();
            std::vector<bool> under;
            for (int buffer = 0; buffer < kBuffersPerTick; ++buffer) {
                step(wanted);
                under.push_back(core::catcherUnderCurrentObject(game.state));
                mix.render();
            }
            ear.listen(std::span(mix.stream).subspan(heardUpTo));
            // The window starts inside the first buffer: the ring is told when the
            // last two agree.
            const std::optional<bool> aligned
                = under[1] == under[2] ? std::optional<bool>(under[2]) : std::optional<bool>();
            truths.push_back({mix.frames(), outcome, game.state.fruit[outcome.lane].top,
                sound::playfieldPan(game.state.fruit[outcome.lane]), aligned, ear.object()});
        }
    }

    // One key press toward where the player wants the catcher, if it is not there.
    void step(bool wanted)
    {
        const float slotLeft = game.state.fruit[game.state.lane].left;
        const float left = game.state.car.left;
        const bool catches = left > slotLeft - 420 && left < slotLeft;
        std::int16_t key = 0;
        if (wanted && !catches)
            key = left >= slotLeft ? core::kKeyLeft : core::kKeyRight;
        else if (!wanted && left > slotLeft - 640 && left < slotLeft + 220)
            key = slotLeft < 3500 ? core::kKeyRight : core::kKeyLeft; // out of the catch window
        if (key == 0)
            return;
        core::catcherMovement(game.state, key, 0);
        conductor.catcherMoved(game.state);
        presses.push_back({mix.frames(), sound::playfieldPan(game.state.car)});
    }

    GameDriver game;
    OfflineMix mix;
    sound::Conductor conductor{mix.queue, true};
    Ear ear;
    std::vector<Truth> truths;
    std::vector<Press> presses;
};

TEST_F(ScriptedGameByEar, CoversEveryCueAndEveryLaneAndKind)
{
    int caughtFruit = 0;
    int caughtAnimals = 0;
    int missed = 0;
    bool levelUp = false;
    std::set<std::pair<int, int>> lanesAndKinds;
    for (const Truth& truth : truths) {
        const bool caught = truth.outcome.landing == core::Landing::Caught;
        caughtFruit += caught && truth.outcome.fruit() ? 1 : 0;
        caughtAnimals += caught && !truth.outcome.fruit() ? 1 : 0;
        missed += truth.outcome.landing == core::Landing::Missed ? 1 : 0;
        levelUp = levelUp || truth.outcome.levelChanged;
        lanesAndKinds.insert({truth.outcome.lane, truth.outcome.fruit() ? 0 : 1});
    }
    EXPECT_EQ(caughtFruit, 8);
    EXPECT_EQ(caughtAnimals, 1);
    EXPECT_EQ(missed, 9); // five animals, then three fruit and an animal
    EXPECT_EQ(lanesAndKinds.size(), 12u);
    EXPECT_TRUE(levelUp);
    EXPECT_TRUE(game.state.gameOver);
}

TEST_F(ScriptedGameByEar, TheEarHearsEveryFallingObjectsPlaceKindNearnessAndTheRing)
{
    int wrong = 0;
    for (const Truth& truth : truths) {
        const Ear::Object& heard = truth.heard;
        const bool falling = truth.outcome.landing == core::Landing::Falling;
        SCOPED_TRACE(::testing::Message()
            << "tick ending at frame " << truth.endFrame << ", lane " << truth.outcome.lane << ", kind "
            << truth.outcome.kind << ", top " << truth.top);
        EXPECT_EQ(heard.heard, falling);
        if (!falling || !heard.heard) {
            wrong += heard.heard != falling ? 1 : 0;
            continue;
        }
        // Within a quarter of the narrowest catch window.
        EXPECT_NEAR(heard.pan, truth.pan, 0.01);
        EXPECT_EQ(heard.fruit, truth.outcome.fruit());
        // Within half a fall step: the ear tells the very tick.
        EXPECT_NEAR(heard.top, truth.top, 125);
        if (truth.aligned) {
            EXPECT_EQ(heard.aligned, *truth.aligned);
        }
        wrong += std::abs(heard.pan - truth.pan) >= 0.01 || heard.fruit != truth.outcome.fruit()
                || std::abs(heard.top - truth.top) >= 125 || (truth.aligned && heard.aligned != *truth.aligned)
            ? 1
            : 0;
        if (wrong > 5)
            break;
    }
}

TEST_F(ScriptedGameByEar, TheEarHearsEveryClickWhereTheCatcherStood)
{
    ASSERT_GT(presses.size(), 100u);
    const std::vector<Ear::Click>& clicks = ear.clicks();
    ASSERT_EQ(clicks.size(), presses.size());
    for (std::size_t n = 0; n < presses.size(); ++n) {
        EXPECT_NEAR(clicks[n].frame, presses[n].frame, 200) << "click " << n;
        EXPECT_NEAR(clicks[n].pan, presses[n].pan, 0.02) << "click " << n;
    }
}

// What a player keeps the score by: each catch's cue, told from the others.
TEST_F(ScriptedGameByEar, TheEarTellsEveryCatchByItsCue)
{
    std::vector<Ear::Outcome> expected;
    for (const Truth& truth : truths)
        if (truth.outcome.landing == core::Landing::Caught)
            expected.push_back(truth.outcome.fruit() ? Ear::Outcome::FruitCaught : Ear::Outcome::AnimalCaught);
    std::vector<Ear::Outcome> heard;
    for (const Ear::Cue& cue : ear.cues())
        if (cue.outcome != Ear::Outcome::Other)
            heard.push_back(cue.outcome);
    EXPECT_EQ(heard, expected);
}

} // namespace
