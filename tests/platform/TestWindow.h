// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Window.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A window that records its key-downs and counts its load events.
class TestWindow : public platform::Window {
public:
    struct KeyDown {
        std::int16_t keyCode;
        std::int16_t shift;
        bool operator==(const KeyDown&) const = default;
    };

    explicit TestWindow(core::TwipRect clientPlace = {1500, 1500, 600, 450},
        std::optional<platform::Colour> backColour = std::nullopt, int* loads = nullptr)
        : platform::Window(u"Test", clientPlace, backColour)
        , loads_(loads)
    {
    }

    void keyDown(std::int16_t keyCode, std::int16_t shift) override { keyDowns.push_back({keyCode, shift}); }

    void load() override
    {
        if (loads_ != nullptr)
            ++*loads_;
        if (onLoad)
            onLoad();
    }

    std::vector<KeyDown> keyDowns;
    std::function<void()> onLoad;

private:
    int* loads_;
};
