// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "WindowNames.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>

namespace screens {

namespace {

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

} // namespace

void nameForScreenReaders(QWidget& window, WindowRole role, speech::Language language)
{
    const Named& named = kNames.at(static_cast<std::size_t>(role)).at(static_cast<std::size_t>(language));
    window.setAccessibleName(QString::fromUtf16(named.name));
    window.setAccessibleDescription(QString::fromUtf16(named.description));
}

} // namespace screens
