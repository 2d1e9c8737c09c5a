// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Action.h"

#include <optional>

namespace gamepad {

// The direction an analogue stick's left-right axis holds, as if it were a d-pad.
// It takes hold past half the travel and lets go only back inside a quarter, so a
// stick resting near either mark, or a worn one drifting off centre, never turns
// into a stream of presses.
class StickHysteresis {
public:
    // SDL's axis range, −32768 to 32767.
    static constexpr int kHoldFrom = 16384;
    static constexpr int kLetGoBelow = 8192;

    // The direction held once the axis reads `x`.
    std::optional<core::Action> read(int x)
    {
        if (x <= -kHoldFrom)
            held_ = core::Action::Left;
        else if (x >= kHoldFrom)
            held_ = core::Action::Right;
        else if ((held_ == core::Action::Left && x > -kLetGoBelow) || (held_ == core::Action::Right && x < kLetGoBelow))
            held_.reset();
        return held_;
    }
    std::optional<core::Action> held() const { return held_; }

private:
    std::optional<core::Action> held_;
};

} // namespace gamepad
