// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Geometry.h"
#include "core/Level.h"
#include "core/PlayState.h"
#include "core/Rules.h"
#include "core/SpriteKind.h"

#include <cstdint>
#include <string>

// What must hold after every step of a game, whatever the input: the game start,
// a tick with any playfield bottom, a key-down with any code and shift state.
// Each check compares the state before and after the step and returns a
// description of the first broken rule, or the empty text.
class InvariantCheck {
public:
    std::string afterStart(const core::PlayState& after, const std::u16string& name)
    {
        if (after.playerName != name)
            return "the name is not stored unchanged";
        core::PlayState expected;
        expected.playerName = name;
        expected.lane = after.lane;
        expected.kind = after.kind;
        if (after != expected)
            return "the game start changed more than the name and the picks";
        return picksInRange(after);
    }

    std::string afterTick(const core::PlayState& before, const core::PlayState& after, float bottom)
    {
        using namespace core;
        const int lane = before.lane;
        const int kind = before.kind;
        if (std::string broken = picksInRange(after); !broken.empty())
            return broken;
        for (int other = 0; other < geometry::kLaneCount; ++other)
            if (other != lane && after.fruit[other] != before.fruit[other])
                return "a tick changed a slot other than its lane's";
        if (after.car != before.car)
            return "a tick moved the catcher";
        if (after.playerName != before.playerName)
            return "a tick changed the name";

        const DropSlot& was = before.fruit[lane];
        const DropSlot& slot = after.fruit[lane];
        if (slot.shownKind != kind)
            return "the slot does not show the falling kind";

        // The expected outcome, worked out from the before state alone.
        const float fallen = was.top + geometry::kFallStep;
        const bool caught = fallen + was.height > before.car.top && was.left > before.car.left
            && was.left + was.width < before.car.left + before.car.width;
        const bool missed = !caught && fallen > bottom;
        const bool fruit = isFruit(kind);

        if (caught || missed) {
            if (slot.visible)
                return "a caught or missed object stays visible";
            if (slot.left != geometry::kLaneStartLefts[lane] || slot.top != geometry::kStartTop)
                return "a caught or missed object is not back at its lane start";
        } else {
            if (!slot.visible || slot.top != fallen || slot.left != was.left)
                return "a falling object did not fall one step";
            if (after.lane != lane || after.kind != kind)
                return "the picks changed without a catch or a miss";
        }

        const int scoreStep = caught ? (fruit ? 1 : -3) : 0;
        if (after.score != before.score + scoreStep)
            return "the score changed other than by the caught kind";
        const int dropStep = missed && fruit ? 1 : 0;
        if (after.drops != before.drops + dropStep)
            return "the drops count changed other than by a missed fruit";

        caughtOnce_ = caughtOnce_ || caught;
        if (caughtOnce_ ? after.scoreText != decimalText(after.score) : after.scoreText != u"\uFF10")
            return "the score text does not match the score";

        const bool over = after.drops > 2 || after.score < 0;
        if (after.gameOver != over || after.tickRunning == over)
            return "game over and tick running do not follow the game-over test";
        return levelAfter(before, after, over);
    }

    std::string afterKey(const core::PlayState& before, const core::PlayState& after, std::int16_t keyCode)
    {
        using namespace core;
        float left = before.car.left;
        if (keyCode == kKeyLeft)
            left = left - geometry::kKeyStep;
        else if (keyCode == kKeyRight)
            left = left + geometry::kKeyStep;
        core::PlayState expected = before;
        expected.car.left = left;
        if (after != expected)
            return "a key changed more than the catcher's left, or not by one key step";
        return {};
    }

private:
    static std::string picksInRange(const core::PlayState& state)
    {
        if (state.lane < 0 || state.lane >= core::geometry::kLaneCount)
            return "lane out of 0..5";
        if (state.kind < 0 || state.kind >= core::kSpriteKindCount)
            return "kind out of 0..5";
        for (const core::DropSlot& slot : state.fruit)
            if (slot.shownKind && (*slot.shownKind < 0 || *slot.shownKind >= core::kSpriteKindCount))
                return "a slot shows a kind out of 0..5";
        return {};
    }

    // The level table applies on an exact score only, never on the game-over tick.
    static std::string levelAfter(const core::PlayState& before, const core::PlayState& after, bool over)
    {
        int interval = before.tickInterval;
        std::u16string_view text = before.levelText;
        if (!over) {
            for (const core::Level& level : core::kLevels) {
                if (after.score == level.score) {
                    interval = level.tickInterval;
                    text = level.text;
                    break;
                }
            }
        }
        if (after.tickInterval != interval || after.levelText != text)
            return "the level does not follow the level table";
        return {};
    }

    bool caughtOnce_ = false;
};
