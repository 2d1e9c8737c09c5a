// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Timer.h"

#include "Program.h"
#include "Window.h"

namespace platform {

Timer::Timer(Window& owner, int intervalMs, bool enabled)
    : QObject(&owner)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Program::dispatch(onTick); });
    if (enabled)
        timer_.start();
}

void Timer::setInterval(int intervalMs)
{
    // QTimer restarts its countdown on every setInterval.
    if (intervalMs == timer_.interval())
        return;
    timer_.setInterval(intervalMs);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == timer_.isActive())
        return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

} // namespace platform
