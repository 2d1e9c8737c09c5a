// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

namespace core {

// One element of `fruit`: the box that falls in one lane. Places in twips.
struct DropSlot {
    float left;
    float top;
    float width;
    float height;
    bool visible = true;
    std::optional<int> shownKind; // a slot that never showed a sprite draws nothing

    bool operator==(const DropSlot&) const = default;
};

} // namespace core
