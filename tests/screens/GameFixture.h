// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Label.h"
#include "platform/Program.h"
#include "screens/Form1.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "screens/Forms.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/ScriptedRandom.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

// A whole program in one test: the three windows, a scripted generator and a player
// who answers the dialogs.
class GameFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        // What a closed program leaves behind: windows hidden by the end, deleted here.
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows)
            delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    screens::Form1* title() const { return forms.form1.get(); }
    screens::Form2* play() const { return forms.form2.get(); }
    screens::Form3* gameOver() const { return forms.form3.get(); }

    void clickTitle() { QTest::mouseClick(title()->Label1, Qt::LeftButton); }

    // Opens the title window, answers Yes and enters `name`; picks come from `picks`.
    // Returns before any event runs after the game start, so no real tick has come
    // between the game start and the test's own ticks.
    screens::Form2* startGame(const QString& name, std::initializer_list<int> picks)
    {
        random.addPicks(picks);
        forms.start();
        dialogs.then(DialogDriver::yes());
        dialogs.then(DialogDriver::type(name));
        clickTitle();
        return play();
    }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            play()->Timer1_Timer();
    }

    // A key-down at the active window, once the play window has become active (the
    // window system activates it asynchronously).
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (play() && QApplication::activeWindow() != play()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(play()));
        }
        QTest::keyClick(QApplication::activeWindow(), key, modifiers);
    }

    // Waits until `window` is the window the keyboard goes to. The game-over window is
    // kept above the play window, and Qt calls a window active already while the one
    // it is kept above has the keyboard.
    static bool hasKeyboard(QWidget* window)
    {
        return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
    }

    // Lets closes and deferred deletions take effect.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::Program program;
    ScriptedRandom random;
    screens::Forms forms{random};
    DialogDriver dialogs;
};
