#pragma once

#include "EmojiLibrary.h"

#include <QImage>
#include <QString>

// Figures the emoji set lacks, built from its parts: its bear and panda come as heads
// only, its grapes are purple, its monkey holds nothing.
class CompositeFigures {
public:
    explicit CompositeFigures(const EmojiLibrary& emoji);

    // A figure by name: an emoji code point ("1f34e") or one of "apple", "banana",
    // "green-grapes", "gorilla", "elephant", "standing-bear", "seated-panda",
    // "chimpanzee"; "!" in front mirrors it.
    QImage figure(const QString& name) const;

    QImage apple() const;  // the leaf to the top right, a short dark stem, a highlight
    QImage gorilla() const;   // darkened towards brown-black
    QImage elephant() const;  // a warmer grey-brown
    QImage greenGrapes() const;
    QImage standingBear() const;      // a brown bear upright on its hind legs
    QImage seatedPanda() const;       // a giant panda sitting, feet forward
    QImage chimpanzeeEating() const;  // a crouching chimpanzee with a banana at its mouth
    QImage banana(int width, int height, bool mirrored) const;

private:
    const EmojiLibrary& emoji_;
};
