// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

namespace gamepad {

// How a held direction repeats: once on the press, again after `delay`, then every
// `interval`, as a held arrow key does. The defaults are GNOME's, Debian's default
// desktop (500 ms, one every 30 ms), with the interval rounded to Qt's own keyboard
// repeat rate of 30 a second; KDE repeats after 600 ms at 25 a second, a bare X
// server after 660 ms at 25.
struct RepeatPace {
    std::chrono::milliseconds delay{500};
    std::chrono::milliseconds interval{33};
};

} // namespace gamepad
