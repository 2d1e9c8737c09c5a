// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>

// The desktop's accessibility bus's status object, answering ScreenReaderEnabled as
// told, and saying when it changes as the desktop's does.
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

    void set(bool screenReaderEnabled, const QDBusConnection& connection)
    {
        enabled_ = screenReaderEnabled;
        QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        changed << QStringLiteral("org.a11y.Status")
                << QVariantMap{{QStringLiteral("ScreenReaderEnabled"), screenReaderEnabled}} << QStringList{};
        connection.send(changed);
    }

    int asked = 0;

private:
    bool enabled_;
};
