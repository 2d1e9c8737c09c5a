// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Form1.h"

#include "DesignStyle.h"
#include "Form2.h"

#include "assets/Pictures.h"
#include "core/KeyCode.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/Program.h"

namespace screens {

namespace {

// Front to back; none of them overlap.
constexpr platform::LabelStyle kLabel1{kDesignFace, 36, 700, true, true, kGreen, kWhite};
constexpr platform::LabelStyle kLabel2{kDesignFace, 9, 400, false, false, kYellow, kBlack};
constexpr platform::LabelStyle kLabel3{kDesignFace, 14.25f, 700, false, false, kGreen, kWhite};

} // namespace

Form1::Form1(platform::FormInstance<Form2>& play)
    : platform::Window(u"Form2", {4320, 3870, 6690, 5355}, kCyan)
    , Label1(new platform::Label(*this, {480, 2640, 5775, 735}, u"クワンテラ", kLabel1))
    , Label2(new platform::Label(*this, {4800, 5040, 1815, 255}, u"＠Velkaro presents", kLabel2))
    , Label3(new platform::Label(*this, {1920, 3600, 3135, 375}, u"↑クリックしてください↑", kLabel3))
    , play_(play)
{
    setPicture(assets::picture(assets::PictureId::Title, devicePixelRatioF()));
    Label1->onClick = [this] { Label1_Click(); };
    // Return or Space start as the click does, for a player who cannot aim the mouse
    // and for a gamepad's Confirm.
    takeKeys({core::kKeyReturn, core::kKeySpace});
    onKeyDown = [this](std::int16_t /*keyCode*/, std::int16_t /*shift*/) { Label1_Click(); };
}

void Form1::Label1_Click()
{
    answer = static_cast<std::int16_t>(platform::msgBox(u"はじめる？", u"Welcome", this));
    if (answer == platform::kYes)
        play_.show();
    else
        platform::Program::end();
}

} // namespace screens
