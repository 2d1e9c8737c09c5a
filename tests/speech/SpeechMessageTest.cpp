// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// What each tick is said as: every change a sighted player reads, once, numbers as
// numbers, in the desktop's language.
#include "speech/Speech.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using speech::Language;

struct Case {
    const char* what;
    int score;
    std::u16string levelText;
    core::Landing landing;
    bool levelChanged;
    bool gameOver;
    const char16_t* japanese;
    const char16_t* english;
};

TEST(SpeechMessage, SaysEachChangeOnceInTheDesktopsLanguage)
{
    const Case cases[] = {
        {"a catch", 4, u"1", core::Landing::Caught, false, false, u"得点 4", u"Score 4"},
        {"a catch that sets a level", 5, u"2", core::Landing::Caught, true, false, u"得点 5、レベル 2",
            u"Score 5, Level 2"},
        {"the top level", 40, u"MAX", core::Landing::Caught, true, false, u"得点 40、レベル MAX",
            u"Score 40, Level MAX"},
        {"a tick of falling", 4, u"1", core::Landing::Falling, false, false, u"", u""},
        {"a miss", 4, u"1", core::Landing::Missed, false, false, u"", u""},
        {"a caught animal that ends it", -1, u"1", core::Landing::Caught, false, true, u"ゲームオーバー、最終得点 -1",
            u"Game over, Final score -1"},
        {"a third miss", 12, u"3", core::Landing::Missed, false, true, u"ゲームオーバー、最終得点 12",
            u"Game over, Final score 12"},
    };
    for (const Case& c : cases) {
        core::PlayState state;
        state.score = c.score;
        state.scoreText = u"\uFF14"; // what the label shows is not what is said
        state.levelText = c.levelText;
        core::TickOutcome outcome;
        outcome.landing = c.landing;
        outcome.levelChanged = c.levelChanged;
        outcome.gameOver = c.gameOver;
        EXPECT_EQ(speech::Speech::message(Language::Japanese, state, outcome), QString::fromUtf16(c.japanese))
            << c.what;
        EXPECT_EQ(speech::Speech::message(Language::English, state, outcome), QString::fromUtf16(c.english)) << c.what;
    }
}

TEST(SpeechMessage, SpeaksJapaneseOnAJapaneseDesktopAndEnglishOnAnyOther)
{
    EXPECT_EQ(speech::languageOf(QLocale(QLocale::Japanese, QLocale::Japan)), Language::Japanese);
    EXPECT_EQ(speech::languageOf(QLocale(QLocale::English, QLocale::UnitedKingdom)), Language::English);
    EXPECT_EQ(speech::languageOf(QLocale(QLocale::German, QLocale::Germany)), Language::English);
}

} // namespace
