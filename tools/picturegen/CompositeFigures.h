// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "EmojiLibrary.h"

#include <QImage>
#include <QString>

#include <map>

// Figures the emoji set lacks, built from its parts: its bear and panda come as heads
// only, its grapes are purple, its monkey holds nothing; and the figures of PosedFigures.
// Each figure is made once, at the emoji's full size or more, and kept.
class CompositeFigures {
public:
    explicit CompositeFigures(const EmojiLibrary& emoji);

    // A figure by name: an emoji code point ("1f34e") or one of "apple", "banana",
    // "pear", "green-grapes", "gorilla" (facing us), "walking-gorilla", "rhinoceros",
    // "elephant", "standing-bear", "seated-panda", "chimpanzee"; "!" in front mirrors it.
    QImage figure(const QString& name) const;

    QImage apple() const;          // the leaf to the top right, a short dark stem, a highlight
    QImage walkingGorilla() const; // the set's gorilla in profile, darkened towards brown-black
    QImage greenGrapes() const;
    QImage standingBear() const;     // a brown bear upright on its hind legs
    QImage seatedPanda() const;      // a giant panda sitting, feet forward
    QImage chimpanzeeEating() const; // a crouching chimpanzee with a banana at its mouth
    QImage banana(int width, int height, bool mirrored) const;

private:
    QImage make(const QString& name) const;

    const EmojiLibrary& emoji_;
    mutable std::map<QString, QImage> cache_;
};
