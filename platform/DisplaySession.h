// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

namespace platform {

// The display servers the desktop session offers, as its environment names them,
// and the window-system plugin the program starts on.
struct DisplaySession {
    std::string display;        // DISPLAY: an X server, Xwayland included
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string userPlatform;   // QT_QPA_PLATFORM, as the user set it

    static DisplaySession fromEnvironment();

    // Qt's platform plugins to start on, in Qt's ';'-separated order of trial, or
    // none to leave the choice to Qt. X comes first wherever the session has it,
    // Xwayland included: only there can the program open each window at its designed
    // place, which a Wayland client cannot choose. Wayland follows, so a DISPLAY that
    // names no usable X server (none there, or no authorisation) still leaves the
    // game running on the session's compositor. The user's own choice always wins.
    std::optional<std::string> platformPlugin() const;
};

} // namespace platform
