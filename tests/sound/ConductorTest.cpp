// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "sound/Conductor.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using core::Landing;
using sound::Command;
using sound::Cue;
using Type = Command::Type;

std::vector<Command> drained(sound::CommandQueue& queue)
{
    std::vector<Command> commands;
    Command command;
    while (queue.pop(command))
        commands.push_back(command);
    return commands;
}

// One tick's outcome and what it plays with sound on and in play by ear.
struct TickCase {
    const char* name;
    core::TickOutcome outcome;
    std::vector<Cue> cues; // in order, each at the pan given
    std::vector<float> cuePans;
};

void PrintTo(const TickCase& c, std::ostream* out)
{
    *out << c.name;
}

// Where each lane's slot sounds at its design place: its centre past the scale's
// left end (637.5 twips), over the scale's 5910.
constexpr float kPans[]
    = {690 / 5910.0f, 1650 / 5910.0f, 2610 / 5910.0f, 3570 / 5910.0f, 4530 / 5910.0f, 5490 / 5910.0f};

const TickCase kTicks[] = {
    {"Falling", {2, 0, Landing::Falling}, {}, {}},
    {"FruitCaught", {1, 2, Landing::Caught}, {Cue::FruitCaught}, {kPans[1]}},
    {"AnimalCaught", {4, 5, Landing::Caught}, {Cue::AnimalCaught}, {kPans[4]}},
    {"FruitMissed", {5, 1, Landing::Missed}, {Cue::FruitMissed}, {kPans[5]}},
    {"AnimalMissedIsNoLoss", {0, 3, Landing::Missed}, {}, {}},
    {"FallingUnderTheCatcher", {3, 4, Landing::Falling}, {}, {}},
    {"CatchThatSpeedsUp", {3, 0, Landing::Caught, true, false, true}, {Cue::FruitCaught, Cue::LevelUp},
        {kPans[3], 0.5f}},
    {"CatchThatStepsBack", {3, 3, Landing::Caught, true}, {Cue::AnimalCaught}, {kPans[3]}},
    {"ThirdFruitMissed", {0, 0, Landing::Missed, false, true}, {Cue::FruitMissed, Cue::GameOver}, {kPans[0], 0.5f}},
    {"AnimalBelowZero", {2, 4, Landing::Caught, false, true}, {Cue::AnimalCaught, Cue::GameOver}, {kPans[2], 0.5f}},
};

class ConductorTick : public ::testing::TestWithParam<TickCase> {
protected:
    std::vector<Command> play(bool byEar)
    {
        const TickCase& c = GetParam();
        sound::CommandQueue queue;
        sound::Conductor conductor(queue, byEar);
        core::PlayState state; // the catcher at its start, where it catches lane 3
        state.lane = c.outcome.lane;
        state.fruit[c.outcome.lane].top = 1400;
        conductor.ticked(state, c.outcome);
        return drained(queue);
    }
    void expectCues(const std::vector<Command>& commands)
    {
        const TickCase& c = GetParam();
        ASSERT_EQ(commands.size(), c.cues.size());
        for (std::size_t n = 0; n < commands.size(); ++n) {
            EXPECT_EQ(commands[n].type, Type::PlayCue);
            EXPECT_EQ(commands[n].cue, c.cues[n]) << "cue " << n;
            EXPECT_FLOAT_EQ(commands[n].pan, c.cuePans[n]) << "cue " << n;
        }
    }
};

TEST_P(ConductorTick, WithSoundPlaysTheOutcomesCuesWhereTheyHappen)
{
    expectCues(play(false));
}

TEST_P(ConductorTick, ByEarAlsoVoicesTheFallingObjectOrSilencesIt)
{
    const TickCase& c = GetParam();
    std::vector<Command> commands = play(true);
    ASSERT_FALSE(commands.empty());
    const Command first = commands.front();
    commands.erase(commands.begin());
    if (c.outcome.landing == Landing::Falling) {
        EXPECT_EQ(first.type, Type::Voice);
        EXPECT_EQ(first.fruit, c.outcome.fruit());
        EXPECT_FLOAT_EQ(first.pan, kPans[c.outcome.lane]);
        EXPECT_EQ(first.top, 1400);
        EXPECT_EQ(first.aligned, c.outcome.lane == 3);
    } else {
        EXPECT_EQ(first.type, Type::Silence);
    }
    expectCues(commands);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ConductorTick, ::testing::ValuesIn(kTicks),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Conductor, StartsTheGameCentredAndClicksOnlyByEar)
{
    for (bool byEar : {false, true}) {
        sound::CommandQueue queue;
        sound::Conductor conductor(queue, byEar);
        core::PlayState state;
        conductor.gameStarted();
        state.car.left = -5000;
        conductor.catcherMoved(state);
        std::vector<Command> commands = drained(queue);
        ASSERT_EQ(commands.size(), byEar ? 2u : 1u);
        EXPECT_EQ(commands[0].type, Type::PlayCue);
        EXPECT_EQ(commands[0].cue, Cue::Start);
        EXPECT_EQ(commands[0].pan, 0.5f);
        if (byEar) {
            EXPECT_EQ(commands[1].type, Type::Click);
            EXPECT_EQ(commands[1].pan, 0.0f);
            EXPECT_FALSE(commands[1].aligned);
        }
    }
}

TEST(Conductor, AGameEndedMidFallSilencesTheVoice)
{
    sound::CommandQueue queue;
    sound::Conductor conductor(queue, true);
    conductor.gameEnded();
    const std::vector<Command> commands = drained(queue);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].type, Type::Silence);
}

} // namespace
