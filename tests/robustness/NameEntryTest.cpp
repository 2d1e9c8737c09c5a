// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "tests/screens/GameFixture.h"

#include "platform/ImageBox.h"
#include "platform/Label.h"
#include "platform/Timer.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace {

// One row of the bad-input table: what kind of input it is, and the name as typed.
struct BadName {
    const char* what;
    QString text;
};

QString repeated(QChar c, int count)
{
    return QString(count, c);
}

std::vector<BadName> badNames()
{
    return {
        {"the empty text", QString()},
        {"one character", QStringLiteral("a")},
        {"10 000 characters", repeated(QLatin1Char('W'), 10'000)},
        {"1 000 000 characters", repeated(QChar(0x3042), 1'000'000)},
        {"bold markup", QStringLiteral("<b>x</b>")},
        {"an image tag", QStringLiteral("<img src=\"https://example.invalid/x.png\">")},
        {"a link", QStringLiteral("<a href=\"https://example.invalid/\">y</a>")},
        {"right-to-left text", QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \u202Eabc")},
        {"combining marks", QStringLiteral("e\u0301\u0302\u0303\u0304 a\u20DD Z\u0336\u0337\u0338")},
        {"characters outside the basic plane", QStringLiteral("\U0001F34E\U0001F98D\U0001F418 \U00020BB7")},
        {"control characters", QStringLiteral("a\tb\nc\rd\x01\x1B\x7F\u200B\u2028e")},
    };
}

class NameEntry : public GameFixture, public ::testing::WithParamInterface<BadName> {};

// Ink of a label: columns holding a pixel that differs from the label's back colour.
int inkColumns(const QImage& image, QRgb back)
{
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != back) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

} // namespace

TEST_P(NameEntry, IsStoredUnchangedBecomesTheNameLabelsCaptionAndTheGameRunsOn)
{
    const QString& name = GetParam().text;
    screens::Form2* form = startGame(name, {1, 0});
    ASSERT_NE(form, nullptr);

    const std::u16string typed = name.toStdU16String();
    EXPECT_EQ(form->state.playerName.size(), typed.size());
    EXPECT_TRUE(form->state.playerName == typed) << "stored as typed";
    EXPECT_TRUE(form->Label6->caption() == typed) << "shown as typed";
    EXPECT_EQ(form->Label6->size(), QSize(137, 25)) << "the box keeps its size";

    // The real timer goes on ticking: the object falls.
    const float before = form->fruit[1]->top();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->fruit[1]->top() >= before + 3 * 250; }, 10'000));
    EXPECT_TRUE(form->Timer1->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, NameEntry, ::testing::ValuesIn(badNames()), [](const ::testing::TestParamInfo<BadName>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

using NameMarkup = GameFixture;

// Rendered as markup, "<b>x</b>" would be one bold x and a link one underlined y;
// as plain text every tag character is painted. The box is widened so the whole
// caption fits on its one line.
TEST_F(NameMarkup, TagsArePaintedAsTheirCharactersNotInterpreted)
{
    screens::Form2* form = startGame(QStringLiteral("x"), {1, 0});
    ASSERT_NE(form, nullptr);
    platform::Label* label = form->Label6;
    label->resize(1000, label->height());
    const QRgb back = label->palette().color(QPalette::Window).rgb();
    const QFontMetrics metrics(label->font());
    const auto inkOf = [&](const QString& caption) {
        label->setCaption(caption.toStdU16String());
        return inkColumns(label->grab().toImage(), back);
    };

    const std::array<std::pair<QString, QString>, 3> markupAndText{{
        {QStringLiteral("<b>x</b>"), QStringLiteral("x")},
        {QStringLiteral("<a href=\"#\">y</a>"), QStringLiteral("y")},
        {QStringLiteral("<i>z</i>"), QStringLiteral("z")},
    }};
    for (const auto& [markup, text] : markupAndText) {
        const int ink = inkOf(markup);
        EXPECT_GT(ink, metrics.horizontalAdvance(markup) / 2) << markup.toStdString();
        EXPECT_GT(ink, 3 * inkOf(text)) << markup.toStdString();
    }
}

// An image tag naming a real red picture: as markup it would be read from disk and
// drawn; as plain text no red pixel appears.
TEST_F(NameMarkup, AnImageTagNamingARealFileReadsAndDrawsNothingOfIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("red.png"));
    QImage red(60, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path));

    const QString name = QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(path).toString());
    screens::Form2* form = startGame(name, {1, 0});
    ASSERT_NE(form, nullptr);

    const QImage shot = form->Label6->grab().toImage();
    int redPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == qRgb(255, 0, 0))
                ++redPixels;
    EXPECT_EQ(redPixels, 0);
    const QFontMetrics metrics(form->Label6->font());
    EXPECT_GT(inkColumns(shot, form->Label6->palette().color(QPalette::Window).rgb()),
        metrics.horizontalAdvance(QStringLiteral("<img")) / 2)
        << "the tag's first word is painted";
}
