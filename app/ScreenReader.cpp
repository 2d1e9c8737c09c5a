// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ScreenReader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <QString>

#include <utility>

namespace app {

namespace {

// A desktop answers at once; a bus that does not is one without a screen reader.
constexpr int kAnswerTimeoutMs = 5000;

} // namespace

void whenScreenReaderRuns(QObject* context, std::function<void()> then)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    // Asking must not launch the accessibility bus where the desktop has none running.
    ask.setAutoStartService(false);
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(ask, kAnswerTimeoutMs), context);
    QObject::connect(
        answer, &QDBusPendingCallWatcher::finished, context, [then = std::move(then)](QDBusPendingCallWatcher* call) {
            const QDBusPendingReply<QDBusVariant> reply = *call;
            call->deleteLater();
            if (!reply.isError() && reply.value().variant().toBool())
                then();
        });
}

} // namespace app
