// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/FormInstance.h"

namespace core {
class RandomSource;
}

namespace sound {
class Sound;
}

namespace speech {
class Speech;
}

namespace screens {

class Form1;
class Form2;
class Form3;

// The program's three windows, each a single named instance, the generator the play
// window's games draw from and the sound and speech they are heard with, if any. Each window is
// given only the instance it shows.
class Forms {
public:
    explicit Forms(core::RandomSource& random);

    // The program's first action: open the title window.
    void start();

    core::RandomSource& random;
    sound::Sound* sound = nullptr;       // none: the game is silent
    speech::Speech* speech = nullptr;    // none: nothing is said aloud
    platform::FormInstance<Form1> form1; // title
    platform::FormInstance<Form2> form2; // play
    platform::FormInstance<Form3> form3; // game over
};

} // namespace screens
