// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "EmojiLibrary.h"

#include <QImage>

// Emoji figures brought closer to the poses the game's pictures call for, by moving
// and recolouring their own parts and painting missing ones as lit tubes, so that the
// glossy style stays the same. All work at the emoji's full size (about 224 pixels).
class PosedFigures {
public:
    // The pear with its sideways leaf taken off and set standing up from its top,
    // beside a short brown stem.
    static QImage pear(const EmojiLibrary& emoji);

    // A gorilla facing the viewer, hands down on the ground: the set's own gorilla
    // walks in profile, so its orangutan, which sits facing us with its knuckles on
    // the ground, is given a brown-black coat and a dark grey face.
    static QImage frontGorilla(const EmojiLibrary& emoji);

    // The rhinoceros with a second, smaller horn behind the first on its snout,
    // rendered in the same glossy way as the banana.
    static QImage rhinoceros(const EmojiLibrary& emoji);

    // A chimpanzee: the set's monkey, which crouches as a chimpanzee does, without
    // its tail; cropped to the box of the whole monkey, tail included, so that what is
    // laid on it keeps its place.
    static QImage chimpanzee(const EmojiLibrary& emoji);

    // The elephant (facing left, as in the set) with its one tusk, which lies across
    // the trunk, replaced by two white tusks, the trunk hanging between them; toned a
    // warmer grey-brown.
    static QImage elephant(const EmojiLibrary& emoji);
};
