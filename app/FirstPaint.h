// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <functional>

namespace app {

// Runs `then` once, from the event loop, after the program's first window has been
// painted: what the title window does not need to show (the icon, the sound, the
// gamepad) is left off the way to it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> then_;
};

} // namespace app
