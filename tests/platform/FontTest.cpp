// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Fonts: the design's face or its Japanese stand-in, and the sizes and styles asked.
#include "platform/LabelStyle.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

const std::u16string kDesignFace = u"ＭＳ Ｐゴシック";

platform::LabelStyle designFont(float points, int weight)
{
    return platform::LabelStyle{kDesignFace, points, weight, false, false};
}

TEST(FontTest, DesignFaceOrItsStandInShowsJapaneseAndLatin)
{
    const QFont font = platform::toQFont(designFont(18, 700));
    const QString family = QFontInfo(font).family();

    if (!QFontDatabase::families().contains(QString::fromStdU16String(kDesignFace))) {
        EXPECT_EQ(family, QStringLiteral("IPAPGothic"));
    }
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese)) << family.toStdString();
    const QFontMetrics metrics(font);
    for (char32_t character : {U'ク', U'ゴ', U'只', U'０', U'\u3000', U'G', U'1'})
        EXPECT_TRUE(metrics.inFontUcs4(character)) << "U+" << std::hex << static_cast<unsigned>(character);
}

TEST(FontTest, SizeWeightAndStyleAreKept)
{
    platform::LabelStyle style = designFont(14.25f, 700);
    style.italic = true;
    style.underline = true;
    const QFont font = platform::toQFont(style);

    EXPECT_DOUBLE_EQ(font.pointSizeF(), 14.25);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());

    const QFont regular = platform::toQFont(designFont(36, 400));
    EXPECT_EQ(regular.weight(), QFont::Normal);
    EXPECT_FALSE(regular.italic());
    EXPECT_FALSE(regular.underline());
}

// Qt asks the font system for a sorted list of every face on the machine for each face
// a font names that it cannot find, and for the faces behind the first: on a desktop
// of thousands of faces each list costs as much as reading them all.
TEST(FontTest, NamesOnlyFacesTheMachineHas)
{
    const QStringList families = platform::toQFont(designFont(36, 700)).families();
    EXPECT_EQ(families.back(), QStringLiteral("IPAPGothic"));
    for (const QString& family : families)
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
}

struct ShownText {
    const char* name;
    std::u16string text;
    bool emojiFaceBehind;
};

void PrintTo(const ShownText& shown, std::ostream* out)
{
    *out << shown.name;
}

class ShowingTest : public ::testing::TestWithParam<ShownText> {};

// The colour emoji face stands behind a label's face only for a text with a character
// the face lacks; the captions the windows are designed with have none.
TEST_P(ShowingTest, PutsTheEmojiFaceBehindOnlyForACharacterTheFaceLacks)
{
    const QFont font = platform::toQFont(designFont(18, 700));
    const QFont shown = platform::showing(font, QString::fromStdU16String(GetParam().text));

    EXPECT_EQ(shown.families().contains(QStringLiteral("Noto Color Emoji")), GetParam().emojiFaceBehind);
    EXPECT_EQ(shown.families().mid(0, font.families().size()), font.families()) << "the label's own faces come first";
    EXPECT_EQ(platform::showing(shown, u"クワンテラ").families(), shown.families()) << "never taken away again";
}

INSTANTIATE_TEST_SUITE_P(Texts, ShowingTest,
    ::testing::Values(ShownText{"title", u"クワンテラ", false}, ShownText{"credit", u"＠Velkaro presents", false},
        ShownText{"arrows", u"↑クリックしてください↑", false},
        ShownText{"rules", u"\u3000ルール\u3000０点未満、もしくは果物を３回落とした場合、ゲーム終了です。", false},
        ShownText{"level", u"只今のLv MAX", false}, ShownText{"lineBreak", u"たろう\nはなこ", false},
        ShownText{"apple", u"\U0001F34Eたろう", true}, ShownText{"hangul", u"한", true}),
    [](const ::testing::TestParamInfo<ShownText>& info) { return std::string(info.param.name); });

// Where the machine lacks the toolkit's face (Qt's offscreen platform names a "Sans
// Serif" that no font is called), Qt shows the next face named in its place.
TEST(FontTest, FaceWithoutANameIsTheToolkitFontWithJapaneseBehindIt)
{
    const QString toolkitFace = QGuiApplication::font().family();
    const QStringList expected = QFontDatabase::hasFamily(toolkitFace)
        ? QStringList{toolkitFace, QStringLiteral("IPAPGothic")}
        : QStringList{QStringLiteral("IPAPGothic")};
    EXPECT_EQ(platform::toQFont(platform::LabelStyle{}).families(), expected);
}

} // namespace
