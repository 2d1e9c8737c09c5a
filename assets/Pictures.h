#pragma once

#include <array>

namespace assets {

// The ten pictures the program carries, embedded as Qt resources under ":/pictures/".
enum class PictureId { Title, Apple, Banana, Pear, Gorilla, Rhinoceros, Elephant, Catcher, Playfield, GameOver };

// How a picture is held and drawn. Stretch on (every image box of the play window)
// scales the picture to its box; off draws it pixel for pixel.
struct PictureBinding {
    PictureId id;
    const char* resource;
    bool stretch;
};

// The controls that show them: the title window's own picture; the sprite bank
// `furutu1(0)` to `furutu1(5)`, `car` and `Image1(0)` of the play window; `Image1`
// of the game-over window.
inline constexpr std::array<PictureBinding, 10> kPictureTable{{
    {PictureId::Title, ":/pictures/title.gif", false},
    {PictureId::Apple, ":/pictures/apple.gif", true},
    {PictureId::Banana, ":/pictures/banana.gif", true},
    {PictureId::Pear, ":/pictures/pear.gif", true},
    {PictureId::Gorilla, ":/pictures/gorilla.gif", true},
    {PictureId::Rhinoceros, ":/pictures/rhinoceros.gif", true},
    {PictureId::Elephant, ":/pictures/elephant.gif", true},
    {PictureId::Catcher, ":/pictures/catcher.jpg", true},
    {PictureId::Playfield, ":/pictures/playfield.jpg", true},
    {PictureId::GameOver, ":/pictures/gameover.gif", false},
}};

// The table's row of a picture.
const PictureBinding& binding(PictureId id);

// The resource path of a picture, e.g. ":/pictures/apple.gif".
const char* resourcePath(PictureId id);

// The sprite picture of sprite kind 0..5: Apple, Banana, Pear, Gorilla, Rhinoceros, Elephant.
PictureId spritePicture(int kind);

} // namespace assets
