// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Form1.h"

#include "BoundPicture.h"
#include "DesignFont.h"
#include "Form2.h"
#include "Forms.h"

#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/Program.h"

namespace screens {

namespace {

constexpr platform::Colour kCyan = 0x00FFFF00;
constexpr platform::Colour kGreen = 0x0000C000;
constexpr platform::Colour kWhite = 0x00FFFFFF;
constexpr platform::Colour kYellow = 0x0000FFFF;
constexpr platform::Colour kBlack = 0x00000000;

struct LabelDesign {
    core::TwipRect place;
    std::u16string_view caption;
    float points;
    int weight;
    bool italic;
    bool underline;
    platform::Colour fore;
    platform::Colour back;
};

// Front to back; none of them overlap.
constexpr LabelDesign kLabel1{{480, 2640, 5775, 735}, u"クワンテラ", 36, 700, true, true, kGreen, kWhite};
constexpr LabelDesign kLabel2{{4800, 5040, 1815, 255}, u"＠Velkaro presents", 9, 400, false, false, kYellow, kBlack};
constexpr LabelDesign kLabel3{
    {1920, 3600, 3135, 375}, u"↑クリックしてください↑", 14.25f, 700, false, false, kGreen, kWhite};

platform::Label* makeLabel(platform::Window& owner, const LabelDesign& design)
{
    auto* label = new platform::Label(owner, design.place, std::u16string(design.caption),
        platform::FontStyle{
            std::u16string(kDesignFace), design.points, design.weight, design.italic, design.underline});
    label->setForeColour(design.fore);
    label->setBackColour(design.back);
    return label;
}

} // namespace

Form1::Form1(Forms& forms)
    : platform::Window(u"Form2", {4320, 3870, 6690, 5355}, kCyan)
    , Label1(makeLabel(*this, kLabel1))
    , Label2(makeLabel(*this, kLabel2))
    , Label3(makeLabel(*this, kLabel3))
    , forms_(forms)
{
    setPicture(boundPicture(*this, assets::PictureId::Title));
    Label1->onClick = [this] { Label1_Click(); };
}

void Form1::Label1_Click()
{
    answer
        = static_cast<std::int16_t>(platform::msgBox(u"はじめる？", platform::MsgBoxButtons::YesNo, u"Welcome", this));
    if (answer == platform::kYes)
        forms_.form2.show(forms_);
    else
        platform::Program::end();
}

} // namespace screens
