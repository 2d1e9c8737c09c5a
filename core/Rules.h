// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "KeyCode.h"
#include "PlayState.h"
#include "RandomSource.h"
#include "TickOutcome.h"

#include <cstdint>
#include <string>

// The operations that change a game. Each works on the Play state in place and
// touches nothing else; none of them can fail.
namespace core {

// One integer 0..5 from one draw: a lane or a sprite kind.
int randomPick(RandomSource& random);

// Stores the name, seeds the generator, turns the tick on and picks lane then kind.
void gameStart(PlayState& state, RandomSource& random, std::u16string enteredName);

// Puts the slot of `lane` back to its lane start; visibility and shown kind stay.
void laneStart(PlayState& state, int lane);

// One tick: show and fall, catch or miss, game over, level. `playfieldBottom` is the
// play window's client height in twips at the time of the tick. Returns what it did.
TickOutcome gameTick(PlayState& state, RandomSource& random, float playfieldBottom);

// Arrow keys: kKeyLeft moves the catcher one key step left, kKeyRight one step
// right; the shift state makes no difference and nothing bounds the travel.
void catcherMovement(PlayState& state, std::int16_t keyCode, std::int16_t shift);

// Whether `car` stands where it catches the object in `slot` when it falls to it:
// the slot's sides strictly inside the catcher's. Only the tops decide when.
bool catchesAcross(const TwipRect& slot, const TwipRect& car);

// Whether the catcher stands where it catches the current object (for an animal:
// where it would be caught), from the slot the object falls in now.
bool catcherUnderCurrentObject(const PlayState& state);

// ASCII digits, a minus sign when negative.
std::u16string decimalText(int value);

} // namespace core
