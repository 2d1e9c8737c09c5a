// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The boxes on a real Wayland compositor (the weston that on_weston.sh starts): which
// window the compositor gives the keyboard to, read back as Qt's focus window.
#include "tests/platform/TestWindow.h"

#include "platform/Dialogs.h"
#include "platform/Program.h"
#include "tests/support/DialogDriver.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

constexpr int kPatienceMs = 10000;
constexpr int kSettleMs = 1000; // time for a window that would wrongly take the keyboard

bool hasKeyboard(QWidget* widget)
{
    return widget != nullptr && QGuiApplication::focusWindow() == widget->windowHandle();
}

class BoxKeyboardTest : public ::testing::Test {
protected:
    platform::Program program;
    DialogDriver dialogs;
};

TEST_F(BoxKeyboardTest, TheStartQuestionTakesTheKeyboardAndReturnAnswersYes)
{
    auto* owner = new TestWindow();
    owner->present();
    ASSERT_TRUE(QTest::qWaitFor([owner] { return hasKeyboard(owner); }, kPatienceMs));
    bool boxHadKeyboard = false;
    dialogs.then([&boxHadKeyboard](QWidget* box) {
        boxHadKeyboard = QTest::qWaitFor([box] { return hasKeyboard(box); }, kPatienceMs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });

    EXPECT_EQ(platform::msgBox(u"はじめる？", u"Welcome", owner), platform::kYes);
    EXPECT_TRUE(boxHadKeyboard);
}

TEST_F(BoxKeyboardTest, AWindowShownWhileTheQuestionIsOpenWaitsAndThenTakesTheKeyboard)
{
    auto* title = new TestWindow();
    title->present();
    auto* gameOver = new TestWindow({3000, 3000, 600, 450});
    bool shownMeanwhile = true;
    bool boxKeptKeyboard = false;
    dialogs.then([&](QWidget* box) {
        if (!QTest::qWaitFor([box] { return hasKeyboard(box); }, kPatienceMs))
            return;
        gameOver->present();
        QTest::qWait(kSettleMs);
        shownMeanwhile = gameOver->isVisible();
        boxKeptKeyboard = hasKeyboard(box);
        // Return reaches the box only while it has the keyboard; otherwise close it.
        if (boxKeptKeyboard)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            box->hide();
    });

    EXPECT_EQ(platform::msgBox(u"はじめる？", u"Welcome", title), platform::kYes);
    EXPECT_FALSE(shownMeanwhile);
    EXPECT_TRUE(boxKeptKeyboard);
    EXPECT_TRUE(QTest::qWaitFor([gameOver] { return hasKeyboard(gameOver); }, kPatienceMs));
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
