// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Action.h"

#include <chrono>
#include <optional>
#include <vector>

namespace gamepad {

// How a held direction repeats: once on the press, again after `delay`, then every
// `interval`, as a held arrow key does. The defaults are GNOME's, Debian's default
// desktop (500 ms, one every 30 ms), with the interval rounded to Qt's own keyboard
// repeat rate of 30 a second (docs/gamepad.md compares the desktops).
struct RepeatPace {
    std::chrono::milliseconds delay{500};
    std::chrono::milliseconds interval{33};
};

// The directions the player holds on any of the pads, and the one repeat they drive.
// Like a held arrow key, the direction pressed last repeats; let go of while another
// control still holds a direction, that one repeats after the delay. Time comes in
// from the caller.
class DirectionRepeat {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // The controls of one pad that can hold a direction.
    enum class Control { DpadLeft, DpadRight, Stick };

    struct Holder {
        int pad = 0;
        Control control = Control::DpadLeft;
        bool operator==(const Holder&) const = default;
    };

    explicit DirectionRepeat(RepeatPace pace)
        : pace_(pace)
    {
    }

    // `holder` now holds `direction` (Left or Right). True when that is a new hold,
    // whose step the caller reports at once; a holder that already holds the same
    // direction changes nothing.
    bool press(Holder holder, core::Action direction, TimePoint now);
    // `holder` lets go. The repeat goes on while its direction is still held, else
    // passes to the newest hold left, after the delay.
    void release(Holder holder, TimePoint now);
    // Every control of the pad lets go: it was unplugged.
    void releasePad(int pad, TimePoint now);

    // The repeat that is due at `now`, taken, if any. The pace keeps to its grid
    // when a check comes a little late; one later than a whole interval (the event
    // loop was held up) gives one repeat and starts the grid anew, so no burst of
    // steps follows a stall.
    std::optional<core::Action> takeDue(TimePoint now);
    // When the next repeat falls due; none while nothing is held.
    std::optional<TimePoint> nextDue() const { return repeating_ ? std::optional(next_) : std::nullopt; }

private:
    struct Hold {
        Holder holder;
        core::Action direction = core::Action::Left;
        bool operator==(const Hold&) const = default;
    };

    RepeatPace pace_;
    std::vector<Hold> holds_; // oldest first
    std::optional<core::Action> repeating_;
    TimePoint next_{};
};

} // namespace gamepad
