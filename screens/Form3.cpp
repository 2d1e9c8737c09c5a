// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Form3.h"

#include "DesignStyle.h"

#include "assets/Pictures.h"
#include "platform/Label.h"
#include "platform/Program.h"
#include "platform/PushButton.h"

namespace screens {

namespace {

constexpr platform::LabelStyle kGameOver{kDesignFace, 36, 400, false, false, kRed, std::nullopt, true};

} // namespace

// Controls front to back; no back colour of its own: the toolkit's window colour.
// Nothing of the game runs on loading. The button is the only control that takes the
// focus, so it has it when the window opens and Return or Space presses it.
Form3::Form3()
    : platform::Window(u"Form3", {4500, 4065, 6585, 4500}, std::nullopt)
    , Command2(new platform::PushButton(*this, {2760, 2520, 975, 1455}, u"おわる"))
    , Label1(new platform::Label(*this, {1200, 600, 4335, 735}, u"GAME OVER", kGameOver))
    , Image1(assets::imageBox(*this, {0, 0, 6750, 6000}, assets::PictureId::GameOver))
{
    Command2->onClick = [this] { Command2_Click(); };
}

void Form3::Command2_Click()
{
    platform::Program::end();
}

} // namespace screens
