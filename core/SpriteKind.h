#pragma once

#include <array>
#include <string_view>

namespace core {

enum class SpriteClass { Fruit, Animal };

// One row of the sprite kind table; the kind is the row's index and also the index
// of the picture in the play window's sprite bank.
struct SpriteKind {
    std::string_view picture;
    SpriteClass spriteClass;
    int scoreOnCatch;  // added to the score when caught
    int dropsOnMiss;   // added to the dropped-fruit count when missed
};

inline constexpr std::array<SpriteKind, 6> kSpriteKinds{{
    {"apple", SpriteClass::Fruit, +1, 1},
    {"banana", SpriteClass::Fruit, +1, 1},
    {"pear", SpriteClass::Fruit, +1, 1},
    {"gorilla", SpriteClass::Animal, -3, 0},
    {"rhinoceros", SpriteClass::Animal, -3, 0},
    {"elephant", SpriteClass::Animal, -3, 0},
}};

inline constexpr int kSpriteKindCount = static_cast<int>(kSpriteKinds.size());

constexpr bool isFruit(int kind) { return kSpriteKinds.at(kind).spriteClass == SpriteClass::Fruit; }

} // namespace core
