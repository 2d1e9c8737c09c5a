// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

namespace core {

enum class SpriteClass { Fruit, Animal };

// One row of the sprite kind table; the kind is the row's index and also the index
// of the picture in the play window's sprite bank (apple, banana, pear, gorilla,
// rhinoceros, elephant).
struct SpriteKind {
    SpriteClass spriteClass;
    int scoreOnCatch; // added to the score when caught
    int dropsOnMiss;  // added to the dropped-fruit count when missed
};

inline constexpr std::array<SpriteKind, 6> kSpriteKinds{{
    {SpriteClass::Fruit, +1, 1},  // apple
    {SpriteClass::Fruit, +1, 1},  // banana
    {SpriteClass::Fruit, +1, 1},  // pear
    {SpriteClass::Animal, -3, 0}, // gorilla
    {SpriteClass::Animal, -3, 0}, // rhinoceros
    {SpriteClass::Animal, -3, 0}, // elephant
}};

inline constexpr int kSpriteKindCount = static_cast<int>(kSpriteKinds.size());

constexpr bool isFruit(int kind)
{
    return kSpriteKinds.at(kind).spriteClass == SpriteClass::Fruit;
}

} // namespace core
