// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Program.h"

#include <QObject>
#include <QTimer>

namespace platform {

class Window;

// A periodic tick owned by a window: about every interval while enabled, from its
// creation if it starts enabled. Precise to the millisecond, so 30 ms stays 30 ms.
// Its window stops it when closed through the frame.
class Timer : public QObject {
public:
    Timer(Window& owner, int intervalMs, bool enabled);

    // Setting the interval it already has changes nothing.
    void setInterval(int intervalMs);
    int interval() const { return timer_.interval(); }
    void setEnabled(bool enabled);
    bool enabled() const { return timer_.isActive(); }

    // The tick event.
    Handler onTick;

private:
    QTimer timer_{this};
};

} // namespace platform
