#pragma once

#include <string>

namespace platform {

class Window;

inline constexpr int kYesNo = 4;  // message box button code: Yes and No, Yes the default
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;

// Both boxes belong to `owner`, the window that asks, when given: window managers
// and compositors keep a box in front of its window and place it over it. They are
// modal to the whole program either way.

// Modal message box; waits in a nested event loop until answered. Returns kYes or
// kNo for kYesNo (kNo also when the program ended meanwhile).
int msgBox(const std::u16string& prompt, int buttons, const std::u16string& title, Window* owner = nullptr);

// Modal input box with no default text. Returns the typed text unchanged, or the
// empty text when cancelled. The owner may still be hidden (a window asking from its
// load event): the box then stands over the place where that window will open.
std::u16string inputBox(const std::u16string& prompt, const std::u16string& title, Window* owner = nullptr);

} // namespace platform
