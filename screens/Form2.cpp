// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Form2.h"

#include "DesignColours.h"
#include "Form3.h"
#include "LabelDesign.h"

#include "assets/Pictures.h"
#include "core/Level.h"
#include "core/Rules.h"
#include "platform/Dialogs.h"
#include "platform/ImageBox.h"
#include "platform/Label.h"
#include "platform/Timer.h"

#include <optional>
#include <string>
#include <string_view>

namespace screens {

namespace {

enum class Control { Label, Fruit, Furutu1, Car, Image1 };

// One row of the window's controls; `index` is the element of a control array or
// the number of a label.
struct ControlDesign {
    Control control;
    int index;
    core::TwipRect place;
};

using core::geometry::designSlot;

// Front to back: a row is drawn over every later row where the two overlap. The
// playfield's boxes are the rules' own, so the drawn wagon and slots are where the
// catch test looks.
constexpr std::array<ControlDesign, 21> kDrawingOrder{{
    {Control::Label, 7, {7680, 5400, 2535, 2535}},
    {Control::Fruit, 5, designSlot(5)},
    {Control::Fruit, 4, designSlot(4)},
    {Control::Furutu1, 5, {10440, 4920, 720, 660}},
    {Control::Furutu1, 4, {10440, 4200, 720, 660}},
    {Control::Car, 0, core::geometry::kCatcherStart},
    {Control::Furutu1, 3, {10440, 3240, 720, 660}},
    {Control::Furutu1, 2, {10440, 2400, 720, 660}},
    {Control::Furutu1, 1, {10440, 1560, 720, 660}},
    {Control::Fruit, 3, designSlot(3)},
    {Control::Fruit, 2, designSlot(2)},
    {Control::Fruit, 1, designSlot(1)},
    {Control::Fruit, 0, designSlot(0)},
    {Control::Furutu1, 0, {10440, 720, 720, 660}},
    {Control::Label, 6, {8040, 840, 2055, 375}},
    {Control::Label, 5, {8040, 240, 2055, 375}},
    {Control::Label, 4, {8160, 3960, 1695, 495}},
    {Control::Label, 3, {8520, 3480, 855, 375}},
    {Control::Label, 2, {8520, 2520, 975, 495}},
    {Control::Label, 1, {8160, 2040, 1695, 375}},
    {Control::Image1, 0, core::geometry::kPlayfieldBackground},
}};

// The client area's top-left on the screen; its size is the rules' design size.
constexpr float kScreenLeft = 1350;
constexpr float kScreenTop = 1455;

// The rules, one caption wrapped at the label's width; U+3000 is the ideographic space.
const std::u16string kRulesText = std::u16string(5, u'\u3000') + u"ルール" + std::u16string(5, u'\u3000')
    + u"果物だけをキャッチしてください。" + std::u16string(8, u'\u3000')
    + u"間違えて動物をキャッチすると３点減点されます。" + u" " + std::u16string(12, u'\u3000')
    + u"０点未満、もしくは果物を３回落とした場合、ゲーム終了です。";

constexpr int kBold = 700;

// By label number; all bold, in the toolkit's label colours but for the rules' back.
const std::array<LabelDesign, 8> kLabels{{
    {},
    {u"只今のLv", 18, kBold},
    {u"1", 18, kBold},
    {u"得点", 18, kBold},
    {u"\uFF10", 18, kBold},
    {u"プレーヤー", 18, kBold},
    {u"", 18, kBold},
    {kRulesText, 12, kBold, false, false, std::nullopt, kWhite},
}};

// Where label number n is kept.
constexpr std::array<platform::Label * Form2::*, 8> kLabelMembers{nullptr, &Form2::Label1, &Form2::Label2,
    &Form2::Label3, &Form2::Label4, &Form2::Label5, &Form2::Label6, &Form2::Label7};

} // namespace

Form2::Form2(platform::FormInstance<Form3>& gameOver, core::RandomSource& random)
    : platform::Window(
        u"Form1", {kScreenLeft, kScreenTop, core::geometry::kClientWidth, core::geometry::kClientHeight}, kLightGrey)
    , Timer1(new platform::Timer(*this, core::kStartTickInterval, true))
    , gameOver_(gameOver)
    , random_(random)
{
    buildDesignLayout();
    Timer1->onTick = [this] { Timer1_Timer(); };
}

void Form2::buildDesignLayout()
{
    for (const ControlDesign& row : kDrawingOrder) {
        switch (row.control) {
        case Control::Label:
            this->*kLabelMembers.at(row.index) = kLabels.at(row.index).create(*this, row.place);
            break;
        case Control::Fruit:
            // No picture until its first turn in play.
            fruit[row.index] = new platform::ImageBox(*this, row.place, assets::kSpritesStretched);
            break;
        case Control::Furutu1:
            furutu1[row.index] = assets::imageBox(*this, row.place, assets::spritePicture(row.index));
            break;
        case Control::Car:
            car = assets::imageBox(*this, row.place, assets::PictureId::Catcher);
            break;
        case Control::Image1:
            Image1 = assets::imageBox(*this, row.place, assets::PictureId::Playfield);
            break;
        }
    }
}

void Form2::load()
{
    Form_Load();
}

void Form2::keyDown(std::int16_t keyCode, std::int16_t shift)
{
    form_keydown(keyCode, shift);
}

void Form2::Form_Load()
{
    // No tick while the name is asked for: the first object falls in a window the
    // player can already see. The game start turns the tick back on.
    Timer1->setEnabled(false);
    std::u16string name = platform::inputBox(u"名前を入力してください", u"名前入力", this);
    core::gameStart(state, random_, std::move(name));
    Label6->setCaption(state.playerName);
    showState();
}

void Form2::Timer1_Timer()
{
    core::gameTick(state, random_, clientHeight());
    showState();
    if (state.gameOver)
        gameOver_.show();
}

void Form2::form_keydown(std::int16_t KeyCode, std::int16_t Shift)
{
    core::catcherMovement(state, KeyCode, Shift);
    car->moveTo(state.car.left, state.car.top);
}

// Copies the Play state onto the controls. The sprite picture is handed over by
// reference: the slot shows the very picture of the sprite bank's box. The player's
// name is shown by the load event, the only place it changes.
void Form2::showState()
{
    for (int lane = 0; lane < core::geometry::kLaneCount; ++lane) {
        const core::DropSlot& slot = state.fruit[lane];
        platform::ImageBox& box = *fruit[lane];
        box.setPicture(slot.shownKind ? furutu1[*slot.shownKind]->picture() : platform::Picture{});
        box.moveTo(slot.left, slot.top);
        box.setShown(slot.visible);
    }
    car->moveTo(state.car.left, state.car.top);
    Label4->setCaption(state.scoreText);
    Label2->setCaption(state.levelText);
    // Disabled before the game-over window is shown, so no further tick runs.
    Timer1->setInterval(state.tickInterval);
    Timer1->setEnabled(state.tickRunning);
}

} // namespace screens
