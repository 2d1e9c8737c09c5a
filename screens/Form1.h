// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/FormInstance.h"
#include "platform/Window.h"

#include <cstdint>

namespace platform {
class Label;
}

namespace screens {

class Form2;

// The title window. A click on its title label, or Return or Space, is the way into
// a game.
class Form1 : public platform::Window {
public:
    // `play`: the play window a Yes shows.
    explicit Form1(platform::FormInstance<Form2>& play);

    // Asks whether to start; Yes shows the play window, anything else ends the program.
    void Label1_Click();

    platform::Label* Label1; // the title, the start control
    platform::Label* Label2; // credit line
    platform::Label* Label3; // click prompt

    std::int16_t answer = 0; // result of the most recent start question

private:
    platform::FormInstance<Form2>& play_;
};

} // namespace screens
