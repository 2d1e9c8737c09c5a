// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Action.h"
#include "RepeatPace.h"

#include <chrono>
#include <optional>
#include <vector>

namespace gamepad {

// The directions the player holds on any of the pads, and when the held one
// repeats. Like a held arrow key, the last direction pressed is the one that
// repeats; unlike a keyboard, letting it go while another control still holds a
// direction hands the repeat back to that one, after the delay, so holding Left
// while tapping Right goes on moving left. Time comes in from the caller.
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

    explicit DirectionRepeat(RepeatPace pace);

    // `holder` now holds `direction` (Left or Right). True when that is a new hold,
    // whose step the caller reports at once; a holder that already holds the same
    // direction changes nothing.
    bool press(Holder holder, Action direction, TimePoint now);
    void release(Holder holder, TimePoint now);
    // Every control of the pad lets go: it was unplugged.
    void releasePad(int pad, TimePoint now);

    // The repeat that is due at `now`, taken, if any. The pace keeps to its grid
    // when a check comes a little late; one later than a whole interval (the event
    // loop was held up) gives one repeat and starts the grid anew, so no burst of
    // steps follows a stall.
    std::optional<Action> takeDue(TimePoint now);
    // When the next repeat falls due; none while nothing is held.
    std::optional<TimePoint> nextDue() const;

private:
    struct Hold {
        Holder holder;
        Action direction = Action::Left;
    };

    RepeatPace pace_;
    std::vector<Hold> holds_; // oldest first; the last one repeats
    TimePoint next_{};
};

} // namespace gamepad
