// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Forms.h"

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"

#include "speech/Language.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstddef>

namespace screens {

namespace {

enum class WindowRole { Title, Play, GameOver };

struct Named {
    const char16_t* name;
    const char16_t* description;
};

// Rows in WindowRole's order, one column a language in Language's order.
constexpr std::array<std::array<Named, 2>, 3> kNames{{
    {{{u"クワンテラ タイトル", u"Return キーでゲームを始めます。"},
        {u"Kuwantera title", u"Press Return to start a game."}}},
    {{{u"クワンテラ プレイ", u"左右の矢印キーでキャッチャーを動かし、果物だけをキャッチしてください。"},
        {u"Kuwantera play", u"Move the catcher with the left and right arrow keys and catch only fruit."}}},
    {{{u"クワンテラ 終了", u"Return キーで「おわる」を押すとゲームを閉じます。"},
        {u"Kuwantera end", u"Press Return on おわる to close the game."}}},
}};

// Gives a window the name a screen reader says for it, what it is, and a description
// of how to go on, in the desktop's language. The caption on its frame stays the
// design's.
template <typename Form> Form* named(Form* form, WindowRole role)
{
    const auto language = speech::languageOf(QLocale::system());
    const Named& row = kNames.at(static_cast<std::size_t>(role)).at(static_cast<std::size_t>(language));
    form->setAccessibleName(QString::fromUtf16(row.name));
    form->setAccessibleDescription(QString::fromUtf16(row.description));
    return form;
}

} // namespace

Forms::Forms(core::RandomSource& random)
    : random(random)
    , form1([this] { return named(new Form1(form2), WindowRole::Title); })
    , form2([this] { return named(new Form2(form3, this->random, sound, speech), WindowRole::Play); })
    , form3([] { return named(new Form3, WindowRole::GameOver); })
{
}

void Forms::start()
{
    form1.show();
}

} // namespace screens
