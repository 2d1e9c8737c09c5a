// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Rules.h"

#include "SpriteKind.h"

namespace core {

namespace {

// One pick serves as a lane and as a kind: both run 0..5.
constexpr int kPickRange = geometry::kLaneCount;
static_assert(kPickRange == kSpriteKindCount, "a pick must name a lane and a sprite kind alike");

} // namespace

int randomPick(RandomSource& random)
{
    const double r = random.next();
    return static_cast<int>(r * kPickRange); // the integer part: 0..5, since r < 1
}

namespace {

// Lane first, then kind: the order the draws are made in is part of the game.
void pickNext(PlayState& state, RandomSource& random)
{
    state.lane = randomPick(random);
    state.kind = randomPick(random);
}

bool isCaught(const DropSlot& slot, const TwipRect& car)
{
    return slot.visible && slot.top + slot.height > car.top && catchesAcross(slot, car);
}

// Whether it set another level than the one shown.
bool applyLevel(PlayState& state)
{
    for (const Level& level : kLevels) {
        if (state.score == level.score) {
            const bool changed = state.levelText != level.text;
            state.tickInterval = level.tickInterval;
            state.levelText = level.text;
            return changed;
        }
    }
    return false;
}

} // namespace

void gameStart(PlayState& state, RandomSource& random, std::u16string enteredName)
{
    state.playerName = std::move(enteredName);
    random.seedFromClock();
    state.tickRunning = true;
    pickNext(state, random);
}

void laneStart(PlayState& state, int lane)
{
    DropSlot& slot = state.fruit[lane];
    slot.left = geometry::kLaneStartLefts[lane];
    slot.top = geometry::kStartTop;
}

TickOutcome gameTick(PlayState& state, RandomSource& random, float playfieldBottom)
{
    const int lane = state.lane;
    const SpriteKind& kind = kSpriteKinds[state.kind];
    DropSlot& slot = state.fruit[lane];
    TickOutcome outcome{lane, state.kind};

    slot.shownKind = state.kind;
    slot.visible = true;
    slot.top = slot.top + geometry::kFallStep;

    if (isCaught(slot, state.car)) {
        state.score += kind.scoreOnCatch;
        state.scoreText = decimalText(state.score);
        outcome.landing = Landing::Caught;
    } else if (slot.visible && slot.top > playfieldBottom) {
        state.drops += kind.dropsOnMiss;
        outcome.landing = Landing::Missed;
    }
    // Caught or missed, the object leaves and the next one is picked.
    if (outcome.landing != Landing::Falling) {
        slot.visible = false;
        laneStart(state, lane);
        pickNext(state, random);
    }

    if (state.drops > 2 || state.score < 0) {
        state.tickRunning = false;
        state.gameOver = true;
        outcome.gameOver = true;
        return outcome;
    }

    const int interval = state.tickInterval;
    outcome.levelChanged = applyLevel(state);
    outcome.levelRose = state.tickInterval < interval;
    return outcome;
}

bool catchesAcross(const TwipRect& slot, const TwipRect& car)
{
    return slot.left > car.left && slot.left + slot.width < car.left + car.width;
}

bool catcherUnderCurrentObject(const PlayState& state)
{
    return catchesAcross(state.fruit[state.lane], state.car);
}

void catcherMovement(PlayState& state, std::int16_t keyCode, std::int16_t /*shift*/)
{
    if (keyCode == kKeyLeft)
        state.car.left = state.car.left - geometry::kKeyStep;
    else if (keyCode == kKeyRight)
        state.car.left = state.car.left + geometry::kKeyStep;
}

std::u16string decimalText(int value)
{
    const std::string ascii = std::to_string(value);
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace core
