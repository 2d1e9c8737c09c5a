// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Form1.h"

#include "DesignColours.h"
#include "Form2.h"
#include "LabelDesign.h"

#include "assets/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/Program.h"

namespace screens {

namespace {

// Front to back; none of them overlap.
constexpr LabelDesign kLabel1{u"クワンテラ", 36, 700, true, true, kGreen, kWhite};
constexpr LabelDesign kLabel2{u"＠Velkaro presents", 9, 400, false, false, kYellow, kBlack};
constexpr LabelDesign kLabel3{u"↑クリックしてください↑", 14.25f, 700, false, false, kGreen, kWhite};

} // namespace

Form1::Form1(platform::FormInstance<Form2>& play)
    : platform::Window(u"Form2", {4320, 3870, 6690, 5355}, kCyan)
    , Label1(kLabel1.create(*this, {480, 2640, 5775, 735}))
    , Label2(kLabel2.create(*this, {4800, 5040, 1815, 255}))
    , Label3(kLabel3.create(*this, {1920, 3600, 3135, 375}))
    , play_(play)
{
    setPicture(assets::picture(assets::PictureId::Title, devicePixelRatioF()));
    Label1->onClick = [this] { Label1_Click(); };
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
