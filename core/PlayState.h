// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "DropSlot.h"
#include "Geometry.h"
#include "Level.h"

#include <array>
#include <string>

namespace core {

// The record of one game, owned by the play window. Built with the values the
// window has when it is created. Text is UTF-16, the toolkit's own text unit, so the
// entered name passes through unchanged whatever it holds.
struct PlayState {
    std::array<DropSlot, geometry::kLaneCount> fruit = designSlots();
    TwipRect car = geometry::kCatcherStart;
    int lane = 0;
    int kind = 0;
    int score = 0;
    std::u16string scoreText = u"\uFF10"; // full-width zero until the first catch
    int drops = 0;                        // fruit that fell past the bottom uncaught
    std::u16string playerName;
    std::u16string levelText{kStartLevelText};
    int tickInterval = kStartTickInterval; // ms
    bool tickRunning = true;
    bool gameOver = false;

    bool operator==(const PlayState&) const = default;

    static std::array<DropSlot, geometry::kLaneCount> designSlots()
    {
        std::array<DropSlot, geometry::kLaneCount> designed{};
        for (int lane = 0; lane < geometry::kLaneCount; ++lane) {
            designed[lane] = DropSlot{geometry::designSlot(lane)};
        }
        return designed;
    }
};

} // namespace core
