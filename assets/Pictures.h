#pragma once

#include <array>

namespace assets {

// The ten pictures the program carries, embedded as Qt resources under ":/pictures/".
enum class PictureId { Title, Apple, Banana, Pear, Gorilla, Rhinoceros, Elephant, Catcher, Playfield, GameOver };

// Which control of which window shows a picture. An empty control means the window's
// own picture. Stretch on scales the picture to its box; off draws it pixel for pixel.
struct PictureBinding {
    PictureId id;
    const char* resource;
    const char* window;
    const char* control;
    bool stretch;
};

inline constexpr std::array<PictureBinding, 10> kPictureTable{{
    {PictureId::Title, ":/pictures/title.gif", "Form1", "", false},
    {PictureId::Apple, ":/pictures/apple.gif", "Form2", "furutu1(0)", true},
    {PictureId::Banana, ":/pictures/banana.gif", "Form2", "furutu1(1)", true},
    {PictureId::Pear, ":/pictures/pear.gif", "Form2", "furutu1(2)", true},
    {PictureId::Gorilla, ":/pictures/gorilla.gif", "Form2", "furutu1(3)", true},
    {PictureId::Rhinoceros, ":/pictures/rhinoceros.gif", "Form2", "furutu1(4)", true},
    {PictureId::Elephant, ":/pictures/elephant.gif", "Form2", "furutu1(5)", true},
    {PictureId::Catcher, ":/pictures/catcher.jpg", "Form2", "car", true},
    {PictureId::Playfield, ":/pictures/playfield.jpg", "Form2", "Image1(0)", true},
    {PictureId::GameOver, ":/pictures/gameover.gif", "Form3", "Image1", false},
}};

// The table's row of a picture.
const PictureBinding& binding(PictureId id);

// The resource path of a picture, e.g. ":/pictures/apple.gif".
const char* resourcePath(PictureId id);

// The sprite picture of sprite kind 0..5: Apple, Banana, Pear, Gorilla, Rhinoceros, Elephant.
PictureId spritePicture(int kind);

} // namespace assets
