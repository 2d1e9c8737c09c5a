// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The boxes' standard buttons in the desktop's language, the design's own texts in
// every language.
#include "PlatformTest.h"

#include "app/ToolkitTranslation.h"
#include "platform/Dialogs.h"
#include "tests/support/DialogButtons.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include <ostream>
#include <string>

namespace {

struct Language {
    const char* name;
    QLocale locale;
    QString yes;
    QString no;
    QString ok;
    QString cancel;
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.name;
}

QString buttonText(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    const auto boxes = dialog->findChildren<QDialogButtonBox*>();
    for (QDialogButtonBox* box : boxes) {
        if (QAbstractButton* button = box->button(which))
            return button->text();
    }
    return QStringLiteral("(no such button)");
}

class ToolkitTranslationTest : public PlatformTest, public ::testing::WithParamInterface<Language> {};

TEST_P(ToolkitTranslationTest, TranslatesTheStandardButtonsAndNothingOfTheDesign)
{
    const Language& language = GetParam();
    const app::ToolkitTranslation translation(language.locale);

    QString yes, no, title, prompt;
    whenModalOpens([&](QWidget* box) {
        yes = buttonText(box, QDialogButtonBox::Yes);
        no = buttonText(box, QDialogButtonBox::No);
        title = box->windowTitle();
        prompt = qobject_cast<QMessageBox*>(box)->text();
        pressDialogButton(box, QDialogButtonBox::Yes);
    });
    EXPECT_EQ(platform::msgBox(u"はじめる？", u"Welcome"), platform::kYes);
    EXPECT_EQ(yes, language.yes);
    EXPECT_EQ(no, language.no);
    EXPECT_EQ(title, QStringLiteral("Welcome"));
    EXPECT_EQ(prompt, QStringLiteral("はじめる？"));

    QString ok, cancel, label;
    whenModalOpens([&](QWidget* dialog) {
        ok = buttonText(dialog, QDialogButtonBox::Ok);
        cancel = buttonText(dialog, QDialogButtonBox::Cancel);
        title = dialog->windowTitle();
        label = qobject_cast<QInputDialog*>(dialog)->labelText();
        pressDialogButton(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(platform::inputBox(u"名前を入力してください", u"名前入力"), u"");
    EXPECT_EQ(ok, language.ok);
    EXPECT_EQ(cancel, language.cancel);
    EXPECT_EQ(title, QStringLiteral("名前入力"));
    EXPECT_EQ(label, QStringLiteral("名前を入力してください"));
}

// As Qt's translations give them, mnemonics included.
INSTANTIATE_TEST_SUITE_P(Languages, ToolkitTranslationTest,
    ::testing::Values(Language{"Japanese", QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("はい(&Y)"),
                          QStringLiteral("いいえ(&N)"), QStringLiteral("OK"), QStringLiteral("キャンセル")},
        Language{"English", QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("&Yes"),
            QStringLiteral("&No"), QStringLiteral("OK"), QStringLiteral("Cancel")},
        Language{"German", QLocale(QLocale::German, QLocale::Germany), QStringLiteral("&Ja"), QStringLiteral("&Nein"),
            QStringLiteral("OK"), QStringLiteral("Abbrechen")},
        // No translation at all: Qt's own English.
        Language{"C", QLocale::c(), QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("OK"),
            QStringLiteral("Cancel")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
