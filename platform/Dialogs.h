// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace platform {

class Window;

// Message box results. The program's one question is a Yes or No, Yes the default,
// so the box takes no button code.
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;

// Both boxes belong to `owner`, the window that asks, when given: window managers
// and compositors keep a box in front of its window and place it over it. They are
// modal to the whole program either way.

// Modal message box; waits in a nested event loop until answered. Returns kYes or
// kNo; kNo also when the program ends meanwhile, and at once, with no box, once it
// has ended.
int msgBox(const std::u16string& prompt, const std::u16string& title, Window* owner = nullptr);

// Modal input box with no default text. Returns the typed text unchanged, or the
// empty text when cancelled or once the program has ended. The owner may still be hidden (a window asking from its
// load event): the box then stands over the place where that window will open.
std::u16string inputBox(const std::u16string& prompt, const std::u16string& title, Window* owner = nullptr);

} // namespace platform
