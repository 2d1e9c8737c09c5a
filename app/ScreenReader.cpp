// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ScreenReader.h"

#include "speech/ScreenReaderLog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <utility>

namespace app {

namespace {

// A desktop answers at once; a bus that does not is one without a screen reader.
constexpr int kAnswerTimeoutMs = 5000;

const QString kService = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

void ask(const QDBusConnection& bus, QTimer* asker, const std::shared_ptr<std::function<void()>>& then)
{
    QDBusMessage question = QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    question << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    // Asking must not launch the accessibility bus where the desktop has none running.
    question.setAutoStartService(false);
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(question, kAnswerTimeoutMs), asker);
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, asker, [asker, then](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        call->deleteLater();
        const bool runs = !reply.isError() && reply.value().variant().toBool();
        qCDebug(screenReaderLog) << "screen reader enabled:"
                                 << (reply.isError() ? reply.error().message() : QVariant(runs).toString());
        if (!runs || !*then)
            return;
        // Once: the watch ends with the asker.
        const std::function<void()> now = std::exchange(*then, nullptr);
        asker->deleteLater();
        now();
    });
}

} // namespace

void whenScreenReaderRuns(QObject* context, std::function<void()> then)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Each change of the desktop's accessibility status starts this timer, which asks
    // again (changes that come together are asked about once): Qt D-Bus delivers a signal only to a slot, and start()
    // is one without the game needing a meta-object compiler.
    auto* asker = new QTimer(context);
    asker->setSingleShot(true);
    auto shared = std::make_shared<std::function<void()>>(std::move(then));
    QObject::connect(asker, &QTimer::timeout, asker, [bus, asker, shared] { ask(bus, asker, shared); });
    bus.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), asker, SLOT(start()));
    // An accessibility bus started later, by the screen reader or the desktop, may
    // come up with the answer already yes and say no change.
    auto* appears = new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForRegistration, asker);
    QObject::connect(appears, &QDBusServiceWatcher::serviceRegistered, asker, [asker] { asker->start(); });
    asker->start();
}

} // namespace app
