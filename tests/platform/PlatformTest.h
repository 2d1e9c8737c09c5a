// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "TestWindow.h"

#include "platform/Program.h"
#include "tests/support/DialogDriver.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// One program per test; whatever windows a test leaves are destroyed with it.
class PlatformTest : public ::testing::Test {
protected:
    // Lets closes and deferred deletions take effect.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kPatienceMs); }

    // Acts on the next modal box once it is open, from inside its loop.
    void whenModalOpens(DialogDriver::Answer action) { dialogs_.then(std::move(action)); }

    // The client area as drawn, one logical pixel to one image pixel.
    static QImage drawn(QWidget& window) { return window.grab().toImage(); }

    platform::Program program;

private:
    DialogDriver dialogs_;

    static constexpr int kPatienceMs = 5000;
};
