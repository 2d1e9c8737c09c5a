// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The held directions and their repeats, millisecond by millisecond: each case is a
// script of presses, releases and unplugs, and the exact steps it must give.
#include "gamepad/DirectionRepeat.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

using core::Action;
using gamepad::DirectionRepeat;
using Control = DirectionRepeat::Control;
using Ms = std::chrono::milliseconds;

// Drives the repeat logic with made-up times, so no test waits or reads a clock. Most cases go
// through play, which feeds a script in one millisecond at a time and collects the steps from new
// presses and from due repeats; expectSteps compares them with the list expected. The last test
// calls the object directly, because play checks every millisecond and so is never late. With this
// pace a hold begun at 0 repeats at 100, 125, 150 and so on.
constexpr gamepad::RepeatPace kPace{Ms{100}, Ms{25}};
const DirectionRepeat::TimePoint kStart{};

DirectionRepeat::TimePoint at(int ms)
{
    return kStart + Ms{ms};
}

struct Input {
    enum class Kind { Press, Release, Unplug };
    int ms;
    Kind kind;
    DirectionRepeat::Holder holder;
    Action direction;
};

Input press(int ms, int pad, Control control, Action direction)
{
    return {ms, Input::Kind::Press, {pad, control}, direction};
}

Input release(int ms, int pad, Control control)
{
    // The direction is a filler: play does not read it for a release.
    return {ms, Input::Kind::Release, {pad, control}, Action::Left};
}

Input unplug(int ms, int pad)
{
    // Only the pad number counts here; the control and the direction are fillers.
    return {ms, Input::Kind::Unplug, {pad, Control::DpadLeft}, Action::Left};
}

struct Step {
    int ms;
    Action action;
    // Comparing two vectors of steps needs this, and the stream operator below makes a failed
    // comparison readable.
    bool operator==(const Step&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Step& step)
{
    return out << step.ms << (step.action == Action::Left ? " Left" : " Right");
}

// The steps a script gives: each millisecond its inputs first, then the repeats due.
std::vector<Step> play(const std::vector<Input>& inputs, int endMs)
{
    DirectionRepeat repeat(kPace);
    std::vector<Step> steps;
    // The iterator moves forward only, so a script must list its inputs in order of time. With 50
    // before 20, the input at 20 would never match and would hold up all that follow it.
    auto input = inputs.begin();
    for (int ms = 0; ms <= endMs; ++ms) {
        for (; input != inputs.end() && input->ms == ms; ++input) {
            switch (input->kind) {
            case Input::Kind::Press:
                // A press returns true only when it makes a new step; pressing what is already
                // held returns false and adds nothing.
                if (repeat.press(input->holder, input->direction, at(ms)))
                    steps.push_back({ms, input->direction});
                break;
            case Input::Kind::Release:
                repeat.release(input->holder, at(ms));
                break;
            case Input::Kind::Unplug:
                repeat.releasePad(input->holder.pad, at(ms));
                break;
            }
        }
        // The loop ends on an empty result, not on a particular action, and would show a second
        // repeat given in the same millisecond.
        while (const auto due = repeat.takeDue(at(ms)))
            steps.push_back({ms, *due});
    }
    return steps;
}

// A script, and the steps it must give.
struct Case {
    const char* what;
    std::vector<Input> inputs;
    std::vector<Step> steps;
};

template <std::size_t N> void expectSteps(const Case (&cases)[N])
{
    // The scripts end by 300 ms, so running on to 1000 shows any repeat that outlives its release
    // as an extra step.
    for (const Case& c : cases)
        EXPECT_EQ(play(c.inputs, 1000), c.steps) << c.what;
}

constexpr Action L = Action::Left;
constexpr Action R = Action::Right;

} // namespace

TEST(DirectionRepeat, StepsOnThePressThenAfterTheDelayThenEveryInterval)
{
    // In the fourth case a press at 50 that restarted the delay would move the first repeat from
    // 100 to 150. In the last, Left has a repeat due at 150, but the swing in that millisecond is
    // handled first, so only Right steps, and its delay runs to 250.
    const Case cases[] = {
        {"a tap is one step", {press(0, 1, Control::DpadLeft, L), release(50, 1, Control::DpadLeft)}, {{0, L}}},
        {"a hold repeats after the delay, then every interval",
            {press(0, 1, Control::DpadLeft, L), release(180, 1, Control::DpadLeft)},
            {{0, L}, {100, L}, {125, L}, {150, L}, {175, L}}},
        {"a release in the millisecond a repeat falls due comes first",
            {press(0, 1, Control::DpadRight, R), release(100, 1, Control::DpadRight)}, {{0, R}}},
        {"pressing what is already held is no new step and keeps the pace",
            {press(0, 1, Control::Stick, R), press(50, 1, Control::Stick, R), release(130, 1, Control::Stick)},
            {{0, R}, {100, R}, {125, R}}},
        {"the stick swinging over is a new step the other way",
            {press(0, 1, Control::Stick, L), press(150, 1, Control::Stick, R), release(260, 1, Control::Stick)},
            {{0, L}, {100, L}, {125, L}, {150, R}, {250, R}}},
    };
    expectSteps(cases);
}

TEST(DirectionRepeat, TheNewestHoldRepeatsAndAnOlderOneStillHeldTakesOverAfterTheDelay)
{
    // In the first case Right goes at 170, and Left, held since 0, waits a full delay to 270
    // instead of catching up on the time it was covered. In the third, the same direction on
    // another pad counts as a separate hold, so it steps at 60 and restarts the delay.
    const Case cases[] = {
        {"letting go of the newest hands the repeat back to the older",
            {press(0, 1, Control::DpadLeft, L), press(40, 1, Control::DpadRight, R),
                release(170, 1, Control::DpadRight), release(300, 1, Control::DpadLeft)},
            {{0, L}, {40, R}, {140, R}, {165, R}, {270, L}, {295, L}}},
        {"letting go of an older hold leaves the repeat alone",
            {press(0, 1, Control::DpadLeft, L), press(20, 1, Control::DpadRight, R), release(130, 1, Control::DpadLeft),
                release(180, 1, Control::DpadRight)},
            {{0, L}, {20, R}, {120, R}, {145, R}, {170, R}}},
        {"a second pad holding the same way is a new step",
            {press(0, 1, Control::DpadLeft, L), press(60, 2, Control::Stick, L), release(200, 1, Control::DpadLeft),
                release(230, 2, Control::Stick)},
            {{0, L}, {60, L}, {160, L}, {185, L}, {210, L}}},
    };
    expectSteps(cases);
}

TEST(DirectionRepeat, UnpluggingAPadEndsEveryHoldOfItsAndNoOther)
{
    // In the first case the stick's repeat was due at 130, so unplugging at 120 leaves just the
    // two presses; a d-pad hold left behind would show up as later steps. In the last, a restart
    // of the delay at 60 would move the first repeat from 100 to 160.
    const Case cases[] = {
        {"its d-pad and stick both stop",
            {press(0, 1, Control::DpadLeft, L), press(30, 1, Control::Stick, L), unplug(120, 1)}, {{0, L}, {30, L}}},
        {"the other pad's hold takes over after the delay",
            {press(0, 1, Control::DpadRight, R), press(10, 2, Control::DpadLeft, L), unplug(150, 2),
                release(290, 1, Control::DpadRight)},
            {{0, R}, {10, L}, {110, L}, {135, L}, {250, R}, {275, R}}},
        {"an older pad unplugged leaves the repeat alone",
            {press(0, 1, Control::DpadRight, R), press(10, 2, Control::DpadLeft, L), unplug(50, 1),
                release(140, 2, Control::DpadLeft)},
            {{0, R}, {10, L}, {110, L}, {135, L}}},
        {"a pad that holds nothing changes nothing",
            {press(0, 1, Control::DpadLeft, L), unplug(60, 2), release(130, 1, Control::DpadLeft)},
            {{0, L}, {100, L}, {125, L}}},
    };
    expectSteps(cases);
}

TEST(DirectionRepeat, ALateCheckKeepsThePaceAndAStalledOneGivesASingleRepeat)
{
    DirectionRepeat repeat(kPace);
    EXPECT_EQ(repeat.nextDue(), std::nullopt);
    ASSERT_TRUE(repeat.press({1, Control::DpadLeft}, L, at(0)));
    EXPECT_EQ(repeat.nextDue(), at(100));
    EXPECT_EQ(repeat.takeDue(at(99)), std::nullopt);

    // 10 ms late: the next one stays on the grid.
    EXPECT_EQ(repeat.takeDue(at(110)), L);
    EXPECT_EQ(repeat.takeDue(at(110)), std::nullopt);
    // Counted from the due time of 100, not from the check at 110, which would give 135.
    EXPECT_EQ(repeat.nextDue(), at(125));
    EXPECT_EQ(repeat.takeDue(at(125)), L);

    // Held up for ten intervals: one step, and the pace starts anew from there.
    EXPECT_EQ(repeat.takeDue(at(400)), L);
    // Repeats were due at 150, 175 and on to 400, eleven in all, yet nothing is left to take after
    // the one.
    EXPECT_EQ(repeat.takeDue(at(400)), std::nullopt);
    EXPECT_EQ(repeat.nextDue(), at(425));

    // The release comes before the repeat due at 425 and cancels it, so even a much later check
    // finds nothing.
    repeat.release({1, Control::DpadLeft}, at(410));
    EXPECT_EQ(repeat.nextDue(), std::nullopt);
    EXPECT_EQ(repeat.takeDue(at(1000)), std::nullopt);
}
