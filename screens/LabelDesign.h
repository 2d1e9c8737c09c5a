// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/TwipRect.h"
#include "platform/Colour.h"

#include <optional>
#include <string_view>

namespace platform {
class Label;
class Window;
} // namespace platform

namespace screens {

// A label as a window's design gives it, in the face every window asks for.
struct LabelDesign {
    std::u16string_view caption;
    float points;
    int weight = 400; // 400 regular, 700 bold
    bool italic = false;
    bool underline = false;
    std::optional<platform::Colour> fore = std::nullopt; // none: the toolkit's label colours
    std::optional<platform::Colour> back = std::nullopt;
    bool transparent = false;

    // The label at `place` on `owner`, under the controls made before it.
    platform::Label* create(platform::Window& owner, core::TwipRect place) const;
};

} // namespace screens
