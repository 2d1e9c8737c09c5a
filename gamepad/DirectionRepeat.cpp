// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "DirectionRepeat.h"

#include <algorithm>

namespace gamepad {

bool DirectionRepeat::press(Holder holder, core::Action direction, TimePoint now)
{
    if (std::ranges::find(holds_, Hold{holder, direction}) != holds_.end())
        return false;
    release(holder, now);
    holds_.push_back({holder, direction});
    repeating_ = direction;
    next_ = now + pace_.delay;
    return true;
}

void DirectionRepeat::release(Holder holder, TimePoint now)
{
    std::erase_if(holds_, [holder](const Hold& h) { return h.holder == holder; });
    if (std::ranges::find(holds_, repeating_, &Hold::direction) != holds_.end())
        return;
    repeating_ = holds_.empty() ? std::nullopt : std::optional(holds_.back().direction);
    next_ = now + pace_.delay;
}

void DirectionRepeat::releasePad(int pad, TimePoint now)
{
    for (const Control control : {Control::DpadLeft, Control::DpadRight, Control::Stick})
        release({pad, control}, now);
}

std::optional<core::Action> DirectionRepeat::takeDue(TimePoint now)
{
    if (!repeating_ || now < next_)
        return std::nullopt;
    next_ += pace_.interval;
    if (next_ <= now)
        next_ = now + pace_.interval;
    return repeating_;
}

} // namespace gamepad
