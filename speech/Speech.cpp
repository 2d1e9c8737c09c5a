// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Speech.h"

#include <array>
#include <string_view>

namespace speech {

namespace {

// The words, one row a language, in Language's order. The numbers are said as the
// numbers they are (Arabic digits), which every voice reads as a number, whatever
// width of digit the labels show.
struct Words {
    std::u16string_view score;
    std::u16string_view level;
    std::u16string_view gameOver;
    std::u16string_view finalScore;
    std::u16string_view pause; // between two changes said together
    std::u16string_view noSound;
    const char* voice; // the speech service's language code
};

constexpr std::array<Words, 2> kWords{{
    {u"得点", u"レベル", u"ゲームオーバー", u"最終得点", u"、", u"SDL 2 がないため、音が出ません", "ja"},
    {u"Score", u"Level", u"Game over", u"Final score", u", ", u"No sound: SDL 2 is not installed", "en"},
}};

const Words& wordsOf(Language language)
{
    return kWords.at(static_cast<std::size_t>(language));
}

QString text(std::u16string_view words)
{
    return QString::fromUtf16(words.data(), static_cast<qsizetype>(words.size()));
}

} // namespace

Speech::Speech(Language language)
    : language_(language)
    , dispatcher_(wordsOf(language).voice)
{
}

QString Speech::message(Language language, const core::PlayState& state, const core::TickOutcome& outcome)
{
    const Words& words = wordsOf(language);
    const QString score = QString::number(state.score);
    // The end says the score once, as the final one, even when its tick caught.
    if (outcome.gameOver)
        return text(words.gameOver) + text(words.pause) + text(words.finalScore) + u' ' + score;
    QString said;
    if (outcome.landing == core::Landing::Caught)
        said = text(words.score) + u' ' + score;
    if (outcome.levelChanged) {
        if (!said.isEmpty())
            said += text(words.pause);
        said += text(words.level) + u' ' + text(state.levelText);
    }
    return said;
}

void Speech::soundMissing()
{
    soundMissingUnsaid_ = !dispatcher_.say(text(wordsOf(language_).noSound));
}

void Speech::ticked(const core::PlayState& state, const core::TickOutcome& outcome)
{
    if (soundMissingUnsaid_)
        soundMissing();
    const QString said = message(language_, state, outcome);
    if (!said.isEmpty())
        dispatcher_.say(said);
}

} // namespace speech
