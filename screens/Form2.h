// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/PlayState.h"
#include "core/SpriteKind.h"
#include "core/TickOutcome.h"
#include "platform/FormInstance.h"
#include "platform/Window.h"

#include <array>
#include <cstdint>

namespace platform {
class ImageBox;
class Label;
class Timer;
} // namespace platform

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

class Form3;

// The play window: owns the Play state, runs the game on its timer and the catcher
// on its key-downs, and after each of them shows what changed on its controls.
class Form2 : public platform::Window {
public:
    // `gameOver`: the window the game's end shows; `random`: what the games draw
    // their lanes and kinds from; `sound`: what the game is heard with, if anything;
    // `speech`: what says its changes aloud, if anything.
    Form2(platform::FormInstance<Form3>& gameOver, core::RandomSource& random, sound::Sound* sound = nullptr,
        speech::Speech* speech = nullptr);
    ~Form2() override;

    // Name entry, then the game start.
    void Form_Load();
    // One game tick with the current client height, then the changed state shown.
    void Timer1_Timer();
    // One catcher movement, then `car` moved.
    void form_keydown(std::int16_t KeyCode, std::int16_t Shift);

    core::PlayState state;

    platform::Timer* Timer1;
    std::array<platform::ImageBox*, core::geometry::kLaneCount> fruit{}; // drop slots, index = lane
    std::array<platform::ImageBox*, core::kSpriteKindCount> furutu1{};   // sprite bank, index = kind
    platform::ImageBox* car = nullptr;
    platform::ImageBox* Image1 = nullptr; // the playfield background, Image1(0)
    platform::Label* Label1 = nullptr;    // "只今のLv"
    platform::Label* Label2 = nullptr;    // the level
    platform::Label* Label3 = nullptr;    // "得点"
    platform::Label* Label4 = nullptr;    // the score
    platform::Label* Label5 = nullptr;    // "プレーヤー"
    platform::Label* Label6 = nullptr;    // the player's name
    platform::Label* Label7 = nullptr;    // the rules

private:
    void showState();
    void announce(const core::TickOutcome& outcome);

    platform::FormInstance<Form3>& gameOver_;
    core::RandomSource& random_;
    sound::Sound* sound_;
    speech::Speech* speech_;
};

} // namespace screens
