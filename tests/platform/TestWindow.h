// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Rules.h"
#include "platform/Window.h"

#include <cstdint>
#include <optional>
#include <vector>

// A window that records the key-downs it takes: the arrows, as the play window does.
class TestWindow : public platform::Window {
public:
    struct KeyDown {
        std::int16_t keyCode;
        std::int16_t shift;
        bool operator==(const KeyDown&) const = default;
    };

    explicit TestWindow(
        core::TwipRect clientPlace = {1500, 1500, 600, 450}, std::optional<platform::Colour> backColour = std::nullopt)
        : platform::Window(u"Test", clientPlace, backColour)
    {
        takeKeys({core::kKeyLeft, core::kKeyRight});
        onKeyDown = [this](std::int16_t keyCode, std::int16_t shift) { keyDowns.push_back({keyCode, shift}); };
    }

    std::vector<KeyDown> keyDowns;
};
