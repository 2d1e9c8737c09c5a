// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/TwipRect.h"
#include "platform/Picture.h"

#include <QtGlobal>

#include <array>

namespace platform {
class ImageBox;
class Window;
} // namespace platform

namespace assets {

// The ten pictures the program carries, embedded as Qt resources under ":/pictures/".
enum class PictureId { Title, Apple, Banana, Pear, Gorilla, Rhinoceros, Elephant, Catcher, Playfield, GameOver };

// How a picture is held and drawn. `resource2x` is the same picture drawn at twice
// the pixels, for screens scaled 1.5 times and more. Stretch on (every image box of
// the play window) scales the picture to its box; off draws it pixel for pixel, as a
// window draws its own picture (the title's), which no box shows.
struct PictureBinding {
    PictureId id;
    const char* resource;
    const char* resource2x;
    bool stretch;
};

// The controls that show them: the title window's own picture; the sprite bank
// `furutu1(0)` to `furutu1(5)`, `car` and `Image1(0)` of the play window; `Image1`
// of the game-over window.
//
// The six sprites are drawn one way, whichever box shows them: a drop slot, which
// shows them all in turn, is made with this before it is given its first sprite.
inline constexpr bool kSpritesStretched = true;

inline constexpr std::array<PictureBinding, 10> kPictureTable{{
    {PictureId::Title, ":/pictures/title.gif", ":/pictures/title@2x.png", false},
    {PictureId::Apple, ":/pictures/apple.gif", ":/pictures/apple@2x.png", kSpritesStretched},
    {PictureId::Banana, ":/pictures/banana.gif", ":/pictures/banana@2x.png", kSpritesStretched},
    {PictureId::Pear, ":/pictures/pear.gif", ":/pictures/pear@2x.png", kSpritesStretched},
    {PictureId::Gorilla, ":/pictures/gorilla.gif", ":/pictures/gorilla@2x.png", kSpritesStretched},
    {PictureId::Rhinoceros, ":/pictures/rhinoceros.gif", ":/pictures/rhinoceros@2x.png", kSpritesStretched},
    {PictureId::Elephant, ":/pictures/elephant.gif", ":/pictures/elephant@2x.png", kSpritesStretched},
    {PictureId::Catcher, ":/pictures/catcher.jpg", ":/pictures/catcher@2x.jpg", true},
    {PictureId::Playfield, ":/pictures/playfield.jpg", ":/pictures/playfield@2x.jpg", true},
    {PictureId::GameOver, ":/pictures/gameover.gif", ":/pictures/gameover@2x.png", false},
}};

// The table's row of a picture.
const PictureBinding& binding(PictureId id);

// The picture `id`, decoded from the art that suits a screen of `devicePixelRatio`
// (the screen its window opens on): twice the pixels from 1.5 device pixels to a
// logical one. Only that art is decoded; a window moved later to a screen of
// another scale draws it smoothly scaled.
platform::Picture picture(PictureId id, qreal devicePixelRatio);

// The image box at `place` on `owner` that shows `id` for `owner`'s screen,
// stretched or not as its row says.
platform::ImageBox* imageBox(platform::Window& owner, core::TwipRect place, PictureId id);

// The sprite picture of sprite kind 0..5: Apple, Banana, Pear, Gorilla, Rhinoceros, Elephant.
PictureId spritePicture(int kind);

} // namespace assets
