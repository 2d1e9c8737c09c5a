// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The window-system plugin chosen from the session's environment.
#include "platform/DisplaySession.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct SessionCase {
    const char* name;
    platform::DisplaySession session;
    std::optional<std::string> plugin;
};

void PrintTo(const SessionCase& session, std::ostream* out)
{
    *out << session.name;
}

class DisplaySessionTest : public ::testing::TestWithParam<SessionCase> {};

TEST_P(DisplaySessionTest, ChoosesThePlatformPlugin)
{
    EXPECT_EQ(GetParam().session.platformPlugin(), GetParam().plugin);
}

const std::optional<std::string> kQtsOwnChoice;

INSTANTIATE_TEST_SUITE_P(Sessions, DisplaySessionTest,
    ::testing::Values(SessionCase{"XOnly", {":0", "", ""}, "xcb"},
        // X first, Wayland when X cannot be opened.
        SessionCase{"WaylandWithXwayland", {":1", "wayland-0", ""}, "xcb;wayland"},
        SessionCase{"WaylandWithoutX", {"", "wayland-0", ""}, "wayland"},
        SessionCase{"NoDisplayAtAll", {"", "", ""}, kQtsOwnChoice},
        SessionCase{"UserChoseWaylandWithXwayland", {":1", "wayland-0", "wayland"}, kQtsOwnChoice},
        SessionCase{"UserChoseXOnWayland", {"", "wayland-0", "xcb"}, kQtsOwnChoice},
        SessionCase{"UserChoseOffscreen", {":0", "", "offscreen"}, kQtsOwnChoice},
        SessionCase{"UserChoseAList", {":1", "wayland-0", "wayland;xcb"}, kQtsOwnChoice}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets the variables for one test and puts the old values back after it.
class SessionVariables {
public:
    SessionVariables(const char* display, const char* waylandDisplay, const char* userPlatform)
    {
        set("DISPLAY", display);
        set("WAYLAND_DISPLAY", waylandDisplay);
        set("QT_QPA_PLATFORM", userPlatform);
    }
    ~SessionVariables()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    void set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DisplaySessionFromEnvironment, ReadsTheThreeVariablesAndTakesEmptyOnesAsUnset)
{
    {
        const SessionVariables variables(":7", "wayland-1", nullptr);
        const platform::DisplaySession session = platform::DisplaySession::fromEnvironment();
        EXPECT_EQ(session.display, ":7");
        EXPECT_EQ(session.waylandDisplay, "wayland-1");
        EXPECT_EQ(session.userPlatform, "");
    }
    {
        const SessionVariables variables("", "wayland-1", "");
        EXPECT_EQ(platform::DisplaySession::fromEnvironment().platformPlugin(), "wayland");
    }
}

} // namespace
