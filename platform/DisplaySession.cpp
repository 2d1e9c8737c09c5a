// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "DisplaySession.h"

#include <cstdlib>

namespace platform {

namespace {

// An unset variable and an empty one mean the same, as they do to Qt.
std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

DisplaySession DisplaySession::fromEnvironment()
{
    return {variable("DISPLAY"), variable("WAYLAND_DISPLAY"), variable("QT_QPA_PLATFORM")};
}

std::optional<std::string> DisplaySession::platformPlugin() const
{
    if (!userPlatform.empty())
        return std::nullopt;
    if (!display.empty())
        return "xcb";
    if (!waylandDisplay.empty())
        return "wayland";
    return std::nullopt;
}

} // namespace platform
