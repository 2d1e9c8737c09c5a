// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/PlayState.h"

#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>

// The Play state as readable text, so that a failed comparison of two whole states
// (or slots) shows the difference.

inline std::string describe(const std::u16string& text)
{
    std::string out = "\"";
    for (char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F && unit != '"' && unit != '\\') {
            out += static_cast<char>(unit);
        } else {
            // Backslash, u, four hex digits and the terminating null take seven bytes, and a
            // 16-bit unit never needs a fifth digit.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(unit));
            out += escaped;
        }
    }
    return out + "\"";
}

inline std::string describe(const core::DropSlot& slot)
{
    std::ostringstream out;
    out.precision(10); // whole twips, printed in full
    out << "left " << slot.left << " top " << slot.top << " size " << slot.width << "x" << slot.height
        << (slot.visible ? " visible" : " hidden") << " shows ";
    // Reading an empty optional is undefined, so it is tested first. Kind 0 still prints as 0, not
    // as nothing.
    if (slot.shownKind)
        out << *slot.shownKind;
    else
        out << "nothing";
    return out.str();
}

inline std::string describe(const core::PlayState& state)
{
    std::ostringstream out;
    // Precision belongs to one stream, so it is set again here; the slots arrive already formatted
    // as strings.
    out.precision(10);
    for (std::size_t lane = 0; lane < state.fruit.size(); ++lane)
        out << "fruit(" << lane << ") " << describe(state.fruit[lane]) << "\n";
    out << "car left " << state.car.left << " top " << state.car.top << " size " << state.car.width << "x"
        << state.car.height << "\n"
        << "lane " << state.lane << " kind " << state.kind << "\n"
        << "score " << state.score << " text " << describe(state.scoreText) << "\n"
        << "drops " << state.drops << "\n"
        << "player " << describe(state.playerName) << "\n"
        << "level " << describe(state.levelText) << " interval " << state.tickInterval << "\n"
        << "tick " << (state.tickRunning ? "running" : "stopped") << ", game " << (state.gameOver ? "over" : "on")
        << "\n";
    return out.str();
}

namespace core {

// GoogleTest prints the compared values through these.
inline void PrintTo(const DropSlot& slot, std::ostream* out)
{
    *out << describe(slot);
}

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of its
// argument. The leading newline starts the dump on a line of its own.
inline void PrintTo(const PlayState& state, std::ostream* out)
{
    *out << "\n" << describe(state);
}

} // namespace core
