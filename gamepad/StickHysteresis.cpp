// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "StickHysteresis.h"

namespace gamepad {

std::optional<Action> StickHysteresis::read(int x)
{
    if (x <= -kHoldFrom)
        held_ = Action::Left;
    else if (x >= kHoldFrom)
        held_ = Action::Right;
    else if ((held_ == Action::Left && x > -kLetGoBelow) || (held_ == Action::Right && x < kLetGoBelow))
        held_.reset();
    return held_;
}

} // namespace gamepad
