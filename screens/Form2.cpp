// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Form2.h"

#include "DesignStyle.h"
#include "Form3.h"

#include "assets/Pictures.h"
#include "core/Level.h"
#include "core/Rules.h"
#include "platform/Dialogs.h"
#include "platform/ImageBox.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "sound/Sound.h"
#include "speech/Speech.h"

#include <string>

namespace screens {

namespace {

// The client area's top-left on the screen; its size is the rules' design size.
constexpr core::TwipRect kClientPlace{1350, 1455, core::geometry::kClientWidth, core::geometry::kClientHeight};

// The sprite bank's column, beyond the client area's right edge.
constexpr float kBankLeft = 10440;

// The rules, one caption wrapped at the label's width; U+3000 is the ideographic space.
const std::u16string kRulesText = std::u16string(5, u'\u3000') + u"ルール" + std::u16string(5, u'\u3000')
    + u"果物だけをキャッチしてください。" + std::u16string(8, u'\u3000')
    + u"間違えて動物をキャッチすると３点減点されます。" + u" " + std::u16string(12, u'\u3000')
    + u"０点未満、もしくは果物を３回落とした場合、ゲーム終了です。";

constexpr int kBold = 700;

} // namespace

Form2::Form2(
    platform::FormInstance<Form3>& gameOver, core::RandomSource& random, sound::Sound* sound, speech::Speech* speech)
    : platform::Window(u"Form1", kClientPlace, kLightGrey)
    , Timer1(new platform::Timer(*this, core::kStartTickInterval, true))
    , gameOver_(gameOver)
    , random_(random)
    , sound_(sound)
    , speech_(speech)
{
    // All bold, in the toolkit's label colours but for the rules' back.
    const auto label = [this](const std::u16string& caption, core::TwipRect place) {
        return new platform::Label(*this, place, caption, {kDesignFace, 18, kBold});
    };
    // No picture until its first turn in play.
    const auto slot = [this](int lane) {
        return new platform::ImageBox(*this, core::geometry::designSlot(lane), assets::kSpritesStretched);
    };
    const auto bank = [this](int kind, float top) {
        return assets::imageBox(*this, {kBankLeft, top, 720, 660}, assets::spritePicture(kind));
    };
    // Front to back: each control is drawn under those made before it. The
    // playfield's boxes are the rules' own, so the drawn wagon and slots are where
    // the catch test looks; the captions that change start as the Play state's.
    Label7 = new platform::Label(
        *this, {7680, 5400, 2535, 2535}, kRulesText, {kDesignFace, 12, kBold, false, false, std::nullopt, kWhite});
    fruit[5] = slot(5);
    fruit[4] = slot(4);
    furutu1[5] = bank(5, 4920);
    furutu1[4] = bank(4, 4200);
    car = assets::imageBox(*this, core::geometry::kCatcherStart, assets::PictureId::Catcher);
    furutu1[3] = bank(3, 3240);
    furutu1[2] = bank(2, 2400);
    furutu1[1] = bank(1, 1560);
    fruit[3] = slot(3);
    fruit[2] = slot(2);
    fruit[1] = slot(1);
    fruit[0] = slot(0);
    furutu1[0] = bank(0, 720);
    Label6 = label(state.playerName, {8040, 840, 2055, 375});
    Label5 = label(u"プレーヤー", {8040, 240, 2055, 375});
    Label4 = label(state.scoreText, {8160, 3960, 1695, 495});
    Label3 = label(u"得点", {8520, 3480, 855, 375});
    Label2 = label(state.levelText, {8520, 2520, 975, 495});
    Label1 = label(u"只今のLv", {8160, 2040, 1695, 375});
    Image1 = assets::imageBox(*this, core::geometry::kPlayfieldBackground, assets::PictureId::Playfield);

    onLoad = [this] { Form_Load(); };
    Timer1->onTick = [this] { Timer1_Timer(); };
    takeKeys({core::kKeyLeft, core::kKeyRight});
    onKeyDown = [this](std::int16_t keyCode, std::int16_t shift) { form_keydown(keyCode, shift); };
}

// A game left by closing its window falls silent with it.
Form2::~Form2()
{
    if (sound_ != nullptr)
        sound_->gameEnded();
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
    if (sound_ != nullptr)
        sound_->gameStarted();
}

void Form2::Timer1_Timer()
{
    const core::TickOutcome outcome = core::gameTick(state, random_, clientHeight());
    showState();
    // Said by one voice only: the game's own speech where it has one, else the
    // screen reader's.
    if (speech_ != nullptr)
        speech_->ticked(state, outcome);
    else
        announce(outcome);
    if (sound_ != nullptr)
        sound_->ticked(state, outcome);
    if (state.gameOver)
        gameOver_.show(this);
}

void Form2::form_keydown(std::int16_t KeyCode, std::int16_t Shift)
{
    core::catcherMovement(state, KeyCode, Shift);
    car->moveTo(state.car.left, state.car.top);
    // Only the arrows reach here, and each moves the catcher.
    if (sound_ != nullptr)
        sound_->catcherMoved(state);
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

// A screen reader says the new score and level as they change, in the labels' words.
void Form2::announce(const core::TickOutcome& outcome)
{
    std::u16string changes;
    if (outcome.landing == core::Landing::Caught)
        changes = Label3->caption() + u" " + state.scoreText;
    if (outcome.levelChanged)
        changes += (changes.empty() ? u"" : u"、") + Label1->caption() + u" " + state.levelText;
    if (!changes.empty())
        Label4->announce(changes);
}

} // namespace screens
