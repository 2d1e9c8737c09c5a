// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Whether a screen reader runs, as the desktop's accessibility bus tells it, on a
// private session bus of the test's own.
#include "app/ScreenReader.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

const QString kService = QStringLiteral("org.a11y.Bus");

// The accessibility bus's status object, answering ScreenReaderEnabled as told.
class AccessibilityStatus : public QDBusVirtualObject {
public:
    explicit AccessibilityStatus(bool screenReaderEnabled)
        : enabled_(screenReaderEnabled)
    {
    }

    QString introspect(const QString& /*path*/) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QVariantList arguments = message.arguments();
        if (message.member() != QLatin1String("Get") || arguments.size() != 2
            || arguments[0].toString() != QLatin1String("org.a11y.Status")
            || arguments[1].toString() != QLatin1String("ScreenReaderEnabled"))
            return false;
        ++asked;
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(enabled_))));
        return true;
    }

    int asked = 0;

private:
    bool enabled_;
};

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
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        GTEST_FLAG_SET(filter, "-*");
        std::fprintf(stderr, "dbus-daemon is missing (Debian package dbus-daemon): skipped\n");
        return RUN_ALL_TESTS();
    }
    QProcess bus;
    bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!bus.waitForReadyRead(10000))
        return 1;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
    const int status = RUN_ALL_TESTS();
    bus.terminate();
    bus.waitForFinished();
    return status;
}
