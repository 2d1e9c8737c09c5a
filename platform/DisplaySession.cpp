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
    std::string plugins;
    if (!display.empty())
        plugins = "xcb";
    if (!waylandDisplay.empty())
        plugins += plugins.empty() ? "wayland" : ";wayland";
    if (plugins.empty())
        return std::nullopt;
    return plugins;
}

} // namespace platform
