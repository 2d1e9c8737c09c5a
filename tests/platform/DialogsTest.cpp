// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The modal message box and input box, answered through the real dialogs.
#include "PlatformTest.h"

#include "platform/Dialogs.h"
#include "tests/support/DialogButtons.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <string>

namespace {

class DialogsTest : public PlatformTest {};

TEST_F(DialogsTest, MessageBoxAsksYesOrNoWithYesTheDefault)
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    bool yesIsDefault = false;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
        ASSERT_TRUE(pressDialogButton(box, QDialogButtonBox::Yes));
    });

    EXPECT_EQ(platform::msgBox(u"はじめる？", u"Welcome"), platform::kYes);
    EXPECT_EQ(title, QStringLiteral("Welcome"));
    EXPECT_EQ(text, QStringLiteral("はじめる？"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_TRUE(yesIsDefault);
}

TEST_F(DialogsTest, MessageBoxAnswersSevenForNo)
{
    whenModalOpens(DialogDriver::no());
    EXPECT_EQ(platform::msgBox(u"はじめる？", u"Welcome"), platform::kNo);
}

TEST_F(DialogsTest, MessageBoxAnswersFromTheKeyboard)
{
    whenModalOpens([](QWidget* box) {
        ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(platform::msgBox(u"はじめる？", u"Welcome"), platform::kYes);
}

TEST_F(DialogsTest, InputBoxAsksWithoutDefaultText)
{
    QString label;
    QString title;
    QString preset = QStringLiteral("not read");
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        label = dialog->labelText();
        title = dialog->windowTitle();
        preset = dialog->findChild<QLineEdit*>()->text();
        ASSERT_TRUE(pressDialogButton(dialog, QDialogButtonBox::Ok));
    });

    EXPECT_EQ(platform::inputBox(u"名前を入力してください", u"名前入力"), u"");
    EXPECT_EQ(label, QStringLiteral("名前を入力してください"));
    EXPECT_EQ(title, QStringLiteral("名前入力"));
    EXPECT_TRUE(preset.isEmpty());
}

class InputBoxTextTest : public DialogsTest, public ::testing::WithParamInterface<std::u16string> {};

TEST_P(InputBoxTextTest, ReturnsTheTypedTextUnchanged)
{
    const QString typed = QString::fromStdU16String(GetParam());
    whenModalOpens([typed](QWidget* dialog) {
        dialog->findChild<QLineEdit*>()->setText(typed);
        ASSERT_TRUE(pressDialogButton(dialog, QDialogButtonBox::Ok));
    });
    EXPECT_EQ(platform::inputBox(u"名前を入力してください", u"名前入力"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Names, InputBoxTextTest,
    ::testing::Values(u"山田　太郎", u"  spaced  ", u"<b>x</b>", u"\U0001F34E apple", std::u16string(40000, u'長')));

TEST_F(DialogsTest, InputBoxTypedFromTheKeyboard)
{
    whenModalOpens([](QWidget* dialog) {
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Velkaro"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(platform::inputBox(u"名前を入力してください", u"名前入力"), u"Velkaro");
}

TEST_F(DialogsTest, CancelledInputBoxReturnsTheEmptyText)
{
    whenModalOpens([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("typed"));
        ASSERT_TRUE(pressDialogButton(dialog, QDialogButtonBox::Cancel));
    });
    EXPECT_EQ(platform::inputBox(u"名前を入力してください", u"名前入力"), u"");
}

TEST_F(DialogsTest, AfterTheEndBoxesAnswerNoAndEmptyWithoutOpening)
{
    platform::Program::end();
    bool opened = false;
    whenModalOpens([&opened](QWidget* dialog) {
        opened = true;
        dialog->hide();
    });

    EXPECT_EQ(platform::msgBox(u"はじめる？", u"Welcome"), platform::kNo);
    EXPECT_EQ(platform::inputBox(u"名前を入力してください", u"名前入力"), u"");
    settle();
    EXPECT_FALSE(opened);
}

} // namespace
