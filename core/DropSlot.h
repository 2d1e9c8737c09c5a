// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "TwipRect.h"

#include <optional>

namespace core {

// One element of `fruit`: the box that falls in one lane, with what it shows.
struct DropSlot : TwipRect {
    bool visible = true;
    std::optional<int> shownKind = std::nullopt; // a slot that never showed a sprite draws nothing

    bool operator==(const DropSlot&) const = default;
};

} // namespace core
