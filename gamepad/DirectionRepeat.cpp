// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "DirectionRepeat.h"

#include <algorithm>

namespace gamepad {

DirectionRepeat::DirectionRepeat(RepeatPace pace)
    : pace_(pace)
{
}

bool DirectionRepeat::press(Holder holder, Action direction, TimePoint now)
{
    const auto held = std::find_if(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.holder == holder; });
    if (held != holds_.end()) {
        if (held->direction == direction)
            return false;
        holds_.erase(held);
    }
    holds_.push_back({holder, direction});
    next_ = now + pace_.delay;
    return true;
}

void DirectionRepeat::release(Holder holder, TimePoint now)
{
    const bool wasRepeating = !holds_.empty() && holds_.back().holder == holder;
    std::erase_if(holds_, [&](const Hold& h) { return h.holder == holder; });
    if (wasRepeating)
        next_ = now + pace_.delay;
}

void DirectionRepeat::releasePad(int pad, TimePoint now)
{
    const bool wasRepeating = !holds_.empty() && holds_.back().holder.pad == pad;
    std::erase_if(holds_, [&](const Hold& h) { return h.holder.pad == pad; });
    if (wasRepeating)
        next_ = now + pace_.delay;
}

std::optional<Action> DirectionRepeat::takeDue(TimePoint now)
{
    if (holds_.empty() || now < next_)
        return std::nullopt;
    next_ += pace_.interval;
    if (next_ <= now)
        next_ = now + pace_.interval;
    return holds_.back().direction;
}

std::optional<DirectionRepeat::TimePoint> DirectionRepeat::nextDue() const
{
    if (holds_.empty())
        return std::nullopt;
    return next_;
}

} // namespace gamepad
