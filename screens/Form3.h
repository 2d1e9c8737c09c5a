// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Window.h"

namespace platform {
class ImageBox;
class Label;
class PushButton;
} // namespace platform

namespace screens {

// The game-over window: "GAME OVER" over its picture, and the button that ends the
// program.
class Form3 : public platform::Window {
public:
    Form3();

    // Ends the program: every window closes at once.
    void Command2_Click();

    platform::PushButton* Command2; // "おわる", the only control that takes the focus
    platform::Label* Label1;        // "GAME OVER", transparent
    platform::ImageBox* Image1;     // the picture at its own size
};

} // namespace screens
