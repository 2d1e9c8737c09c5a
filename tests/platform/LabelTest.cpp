// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Labels: plain-text captions wrapped at the label's width, and the click event.
#include "PlatformTest.h"

#include "platform/Label.h"
#include "platform/Twips.h"

#include <ostream>
#include <string>

namespace {

constexpr platform::Colour kWhite = 0x00FFFFFF;
const QColor kWhiteQt(Qt::white);

platform::LabelStyle designFont(float points)
{
    return platform::LabelStyle{u"ＭＳ Ｐゴシック", points, 700, false, false, std::nullopt, kWhite};
}

class LabelTest : public PlatformTest {
protected:
    // A white label of `width` x `height` pixels at the client's top-left.
    platform::Label* label(const std::u16string& caption, int width, int height, float points = 12)
    {
        auto* created = new platform::Label(
            *window, {0, 0, platform::toTwips(width), platform::toTwips(height)}, caption, designFont(points));
        return created;
    }

    // Pixels of `rows` that are not the white back colour.
    static int ink(const QImage& image, int firstRow, int endRow)
    {
        int count = 0;
        for (int y = firstRow; y < endRow && y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) != kWhiteQt ? 1 : 0;
        return count;
    }

    static int ink(const QImage& image) { return ink(image, 0, image.height()); }

    TestWindow* window = new TestWindow({1500, 1500, 3000, 3000}, 0x00C0C0C0);
};

TEST_F(LabelTest, MarkupIsShownAsTyped)
{
    platform::Label* markup = label(u"<b>x</b>", 150, 30);
    platform::Label* plain = label(u"x", 150, 30);

    const int markupInk = ink(markup->grab().toImage());
    const int plainInk = ink(plain->grab().toImage());
    ASSERT_GT(plainInk, 0);
    EXPECT_GT(markupInk, 4 * plainInk) << "all eight characters are drawn, not a bold x";
    EXPECT_EQ(markup->caption(), u"<b>x</b>");
}

struct WrapCase {
    const char* name;
    std::u16string caption;
};

void PrintTo(const WrapCase& wrap, std::ostream* out)
{
    *out << wrap.name;
}

class LabelWrapTest : public LabelTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(LabelWrapTest, CaptionTooWideForOneLineGoesOnTheNext)
{
    platform::Label* narrow = label(GetParam().caption, 60, 60);
    const int lineHeight = QFontMetrics(narrow->font()).height();

    const QImage image = narrow->grab().toImage();
    EXPECT_GT(ink(image, 0, lineHeight), 0);
    EXPECT_GT(ink(image, lineHeight, 2 * lineHeight), 0);
}

INSTANTIATE_TEST_SUITE_P(Captions, LabelWrapTest,
    ::testing::Values(WrapCase{"Words", u"ab cd ef gh ij kl mn"}, WrapCase{"OneLongWord", u"WWWWWWWWWWWWWWWWWWWW"},
        WrapCase{"Japanese", u"果物だけをキャッチしてください。"}, WrapCase{"LineBreak", u"a\nb"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTest, WrappedWordStaysWhole)
{
    // "aaaa" fits on the first line next to nothing else: the line breaks before
    // "bbbb", which then starts the second line at the left edge.
    platform::Label* wrapped = label(u"aaaa bbbb", 60, 60);
    platform::Label* alone = label(u"aaaa", 60, 60);
    const int lineHeight = QFontMetrics(wrapped->font()).height();
    ASSERT_GT(QFontMetrics(wrapped->font()).horizontalAdvance(QStringLiteral("aaaa bbbb")), 60);

    const QImage image = wrapped->grab().toImage();
    EXPECT_EQ(ink(image, 0, lineHeight), ink(alone->grab().toImage(), 0, lineHeight));
}

TEST_F(LabelTest, MillionCharacterCaptionIsKeptWholeAndDrawn)
{
    platform::Label* huge = label(u"", 100, 40);
    std::u16string caption(1'000'000, u'あ');
    caption += u"end";

    huge->setCaption(caption);

    EXPECT_EQ(huge->caption(), caption);
    EXPECT_GT(ink(huge->grab().toImage()), 0);
}

// A name with emoji, given at the start or later, shows them from the colour face.
TEST_F(LabelTest, CaptionWithAnEmojiPutsTheColourEmojiFaceBehindTheLabelsFace)
{
    const QString emojiFace = QStringLiteral("Noto Color Emoji");
    platform::Label* named = label(u"\U0001F34Eたろう", 150, 30);
    platform::Label* renamed = label(u"たろう", 150, 30);
    EXPECT_TRUE(named->font().families().contains(emojiFace));
    EXPECT_FALSE(renamed->font().families().contains(emojiFace));

    renamed->setCaption(u"たろう\U0001F34E");
    EXPECT_TRUE(renamed->font().families().contains(emojiFace));
    EXPECT_EQ(renamed->font().families().front(), named->font().families().front());
}

TEST_F(LabelTest, ClickRunsTheHandlerAndLeavesTheFocusAlone)
{
    platform::Label* title = label(u"クワンテラ", 100, 40);
    int clicks = 0;
    title->onClick = [&clicks] { ++clicks; };
    window->present();

    QTest::mouseClick(title, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(title, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(title->hasFocus());
    EXPECT_EQ(title->focusPolicy(), Qt::NoFocus);
}

TEST_F(LabelTest, ClickAfterTheEndRunsNothing)
{
    platform::Label* title = label(u"クワンテラ", 100, 40);
    int clicks = 0;
    title->onClick = [&clicks] { ++clicks; };
    window->present();

    platform::Program::end();
    QTest::mouseClick(title, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
}

} // namespace
