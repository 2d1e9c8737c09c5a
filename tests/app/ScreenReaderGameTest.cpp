// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The real program, started with no option, on a desktop whose accessibility bus
// says whether a screen reader runs: where one does, the game turns play by ear on
// by itself (its stream opens); where none does, it stays the silent game of the
// design. Return on the title starts either way.
#include "AccessibilityStatus.h"
#include "PrivateSessionBus.h"

#include "app/Game.h"
#include "platform/Program.h"
#include "screens/Form1.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Seen {
    int asked = 0; // times the game asked whether a screen reader runs
    bool streamOpened = false;
    bool boxOpened = false; // the start question, after Return on the title
};

// Starts the game with the accessibility bus answering `screenReaderEnabled`; once
// the game has asked and had its answer's time, presses Return on the title window
// and looks for the start question.
Seen playWhileTheScreenReader(bool screenReaderEnabled)
{
    QTemporaryDir folder;
    const QString stream = folder.filePath(QStringLiteral("stream.f32"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", stream.toLocal8Bit());

    app::Game game;
    QDBusConnection service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("a11y"));
    AccessibilityStatus status(screenReaderEnabled);
    EXPECT_TRUE(service.registerService(QStringLiteral("org.a11y.Bus")));
    EXPECT_TRUE(service.registerVirtualObject(QStringLiteral("/org/a11y/bus"), &status));

    Seen seen;
    QDeadlineTimer deadline(15000);
    QDeadlineTimer answered(QDeadlineTimer::Forever); // from the question on, time for the answer to act
    bool returnPressed = false;
    QTimer poller;
    poller.callOnTimeout([&] {
        if (dynamic_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr)
            seen.boxOpened = true;
        if (seen.boxOpened || deadline.hasExpired() || (returnPressed && answered.hasExpired())) {
            poller.stop();
            platform::Program::end();
            return;
        }
        if (status.asked > 0 && answered.isForever())
            answered.setRemainingTime(500);
        auto* title = dynamic_cast<screens::Form1*>(QApplication::activeWindow());
        if (!returnPressed && title != nullptr && answered.hasExpired()) {
            returnPressed = true;
            answered.setRemainingTime(500);
            QTimer::singleShot(0, title, [title] { QTest::keyClick(title, Qt::Key_Return); });
        }
    });
    poller.start(10);
    game.run();

    seen.asked = status.asked;
    seen.streamOpened = QFileInfo::exists(stream);
    service.unregisterObject(QStringLiteral("/org/a11y/bus"));
    service.unregisterService(QStringLiteral("org.a11y.Bus"));
    return seen;
}

TEST(ScreenReader, ThatRunsTurnsPlayByEarOnWithoutAnOption)
{
    const Seen seen = playWhileTheScreenReader(true);
    EXPECT_EQ(seen.asked, 1);
    EXPECT_TRUE(seen.streamOpened);
    EXPECT_TRUE(seen.boxOpened) << "Return on the title did not start";
}

TEST(ScreenReader, ThatDoesNotRunLeavesTheSilentGame)
{
    const Seen seen = playWhileTheScreenReader(false);
    EXPECT_EQ(seen.asked, 1);
    EXPECT_FALSE(seen.streamOpened);
    EXPECT_TRUE(seen.boxOpened) << "Return on the title did not start";
}

} // namespace

// No QApplication here: the game makes its own.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    PrivateSessionBus bus;
    if (!bus.start())
        GTEST_FLAG_SET(filter, "-*");
    return RUN_ALL_TESTS();
}
