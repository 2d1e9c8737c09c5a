// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

namespace core {

// `car`, in twips. Only its left ever changes.
struct Catcher {
    float left;
    float top;
    float width;
    float height;

    bool operator==(const Catcher&) const = default;
};

} // namespace core
