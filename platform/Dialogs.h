#pragma once

#include <string>

namespace platform {

inline constexpr int kYesNo = 4;  // message box button code: Yes and No, Yes the default
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;

// Modal message box; waits in a nested event loop until answered. Returns kYes or
// kNo for kYesNo (kNo also when the program ended meanwhile).
int msgBox(const std::u16string& prompt, int buttons, const std::u16string& title);

// Modal input box with no default text. Returns the typed text unchanged, or the
// empty text when cancelled.
std::u16string inputBox(const std::u16string& prompt, const std::u16string& title);

} // namespace platform
