// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

// Watches for the first paint event of the window `isWatched` picks; once that
// paint is done, prints "painted" on stdout and calls `then`.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<bool(QWidget*)> isWatched, std::function<void()> then)
        : isWatched_(std::move(isWatched))
        , then_(std::move(then))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && isWatched_(widget->window())) {
                done_ = true;
                // Queued: runs once the paint in progress has finished.
                QTimer::singleShot(0, [this] {
                    std::printf("painted\n");
                    std::fflush(stdout);
                    then_();
                });
            }
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> isWatched_;
    std::function<void()> then_;
    bool done_ = false;
};
