// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

// A session bus of the test's own for the whole run, so the desktop's is never
// asked: started before the tests, named in DBUS_SESSION_BUS_ADDRESS, ended after.
class PrivateSessionBus {
public:
    // False when dbus-daemon is missing or does not start; it says so on stderr.
    bool start()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            std::fprintf(stderr, "dbus-daemon is missing (Debian package dbus-daemon): skipped\n");
            return false;
        }
        bus_.start(
            daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!bus_.waitForReadyRead(10000)) {
            std::fprintf(stderr, "dbus-daemon did not start\n");
            return false;
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.readLine().trimmed());
        return true;
    }

    ~PrivateSessionBus()
    {
        bus_.terminate();
        bus_.waitForFinished();
    }

private:
    QProcess bus_;
};
