#pragma once

#include "TestWindow.h"

#include "platform/Program.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// One program per test; whatever windows a test leaves are destroyed with it.
class PlatformTest : public ::testing::Test {
protected:
    PlatformTest()
    {
        modalPoll_.setInterval(kPollMs);
        QObject::connect(&modalPoll_, &QTimer::timeout, [this] { pollModal(); });
    }

    // Lets closes and deferred deletions take effect.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kPatienceMs); }

    // Acts on the next modal box once it is open, from inside its loop.
    void whenModalOpens(std::function<void(QWidget*)> action)
    {
        modalAction_ = std::move(action);
        modalPoll_.start();
    }

    // The client area as drawn, one logical pixel to one image pixel.
    static QImage drawn(QWidget& window) { return window.grab().toImage(); }

    platform::Program program;

private:
    void pollModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || !modalAction_)
            return;
        modalPoll_.stop();
        const auto action = std::exchange(modalAction_, nullptr);
        action(modal);
    }

    QTimer modalPoll_;
    std::function<void(QWidget*)> modalAction_;

    static constexpr int kPatienceMs = 5000;
    static constexpr int kPollMs = 5;
};
