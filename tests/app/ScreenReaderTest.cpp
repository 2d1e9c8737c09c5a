// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Whether a screen reader runs, as the desktop's accessibility bus tells it, on a
// private session bus of the test's own.
#include "AccessibilityStatus.h"
#include "PrivateSessionBus.h"

#include "app/ScreenReader.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kService = QStringLiteral("org.a11y.Bus");

class ScreenReader : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (status_) {
            service_.unregisterObject(QStringLiteral("/org/a11y/bus"));
            service_.unregisterService(kService);
            QDBusConnection::disconnectFromBus(service_.name());
        }
    }

    // The desktop's accessibility bus, on a connection apart from the game's.
    AccessibilityStatus& offer(bool screenReaderEnabled)
    {
        service_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("accessibility-bus"));
        status_ = std::make_unique<AccessibilityStatus>(screenReaderEnabled);
        EXPECT_TRUE(service_.registerService(kService));
        EXPECT_TRUE(service_.registerVirtualObject(QStringLiteral("/org/a11y/bus"), status_.get()));
        return *status_;
    }

    QDBusConnection& service() { return service_; }

    QObject context;
    int turnedOn = 0;

    void ask()
    {
        app::whenScreenReaderRuns(&context, [this] { ++turnedOn; });
    }

private:
    QDBusConnection service_{QString()};
    std::unique_ptr<AccessibilityStatus> status_;
};

TEST_F(ScreenReader, ThatRunsIsToldOnTheEventThread)
{
    AccessibilityStatus& status = offer(true);
    ask();
    EXPECT_EQ(turnedOn, 0) << "the answer is not waited for";
    EXPECT_TRUE(QTest::qWaitFor([this] { return turnedOn == 1; }, 5000));
    EXPECT_EQ(status.asked, 1);
}

TEST_F(ScreenReader, ThatDoesNotRunIsNeverTold)
{
    AccessibilityStatus& status = offer(false);
    ask();
    ASSERT_TRUE(QTest::qWaitFor([&status] { return status.asked == 1; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(turnedOn, 0);
}

TEST_F(ScreenReader, TurnedOnLaterIsToldOnceWhenItIs)
{
    AccessibilityStatus& status = offer(false);
    ask();
    ASSERT_TRUE(QTest::qWaitFor([&status] { return status.asked == 1; }, 5000));
    status.set(true, service());
    EXPECT_TRUE(QTest::qWaitFor([this] { return turnedOn == 1; }, 5000));
    status.set(false, service());
    status.set(true, service());
    QTest::qWait(300);
    EXPECT_EQ(turnedOn, 1);
}

TEST_F(ScreenReader, WhoseAccessibilityBusStartsLaterIsToldWhenItAnswers)
{
    ask();
    QTest::qWait(100);
    AccessibilityStatus& status = offer(true);
    EXPECT_TRUE(QTest::qWaitFor([this] { return turnedOn == 1; }, 5000));
    EXPECT_EQ(status.asked, 1);
}

TEST_F(ScreenReader, OfADesktopWithoutAnAccessibilityBusIsNeverToldAndNothingIsStarted)
{
    ask();
    QTest::qWait(300);
    EXPECT_EQ(turnedOn, 0);
    EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value());
}

TEST_F(ScreenReader, WhoseAskerIsGoneIsNeverTold)
{
    offer(true);
    auto* asker = new QObject;
    app::whenScreenReaderRuns(asker, [this] { ++turnedOn; });
    delete asker;
    QTest::qWait(300);
    EXPECT_EQ(turnedOn, 0);
}

} // namespace

// Every run gets a session bus of its own, so the desktop's is never asked.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    PrivateSessionBus bus;
    if (!bus.start())
        GTEST_FLAG_SET(filter, "-*");
    return RUN_ALL_TESTS();
}
