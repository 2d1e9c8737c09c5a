// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Entry point of every GUI test binary: Qt's offscreen platform, whatever the
// environment says, so the tests need no display.
#include "platform/LabelStyle.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform reports every raise and size hint it cannot honour; those
// lines say nothing about the program under test. A critical message from the
// tests' own fixtures (a dialog that cannot be answered) fails the running test.
void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type == QtCriticalMsg)
        ADD_FAILURE() << message.toStdString();
    if (defaultHandler)
        defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    defaultHandler = qInstallMessageHandler(filterMessages);
    QApplication app(argc, argv);
    platform::useStandInBehindDefaultFont();
    return RUN_ALL_TESTS();
}
