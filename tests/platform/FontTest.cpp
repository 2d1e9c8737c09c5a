// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Fonts: the design's face or its Japanese stand-in, and the sizes and styles asked.
#include "platform/LabelStyle.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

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

TEST(FontTest, FaceWithoutANameIsTheToolkitFontWithJapaneseBehindIt)
{
    const QFont font = platform::toQFont(platform::LabelStyle{});
    EXPECT_EQ(font.families().front(), QGuiApplication::font().family());
    EXPECT_TRUE(font.families().contains(QStringLiteral("IPAPGothic")));
}

} // namespace
