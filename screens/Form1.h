// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Window.h"

#include <cstdint>

namespace platform {
class Label;
}

namespace screens {

class Forms;

// The title window. Its title label holds the only way into a game.
class Form1 : public platform::Window {
public:
    explicit Form1(Forms& forms);

    // Asks whether to start; Yes shows the play window, anything else ends the program.
    void Label1_Click();

    platform::Label* Label1; // the title, the start control
    platform::Label* Label2; // credit line
    platform::Label* Label3; // click prompt

    std::int16_t answer = 0; // result of the most recent start question

private:
    Forms& forms_;
};

} // namespace screens
