// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The name the program gives itself, to Qt and the desktop.
inline constexpr char kProgramName[] = "kuwantera";

// Qt's command line, made by the program itself: its name and, when one is chosen,
// the window-system plugin. Nothing a user types reaches Qt. Qt keeps pointers into
// it for the application's life, so it lives as long as the application.
class ToolkitArguments {
public:
    explicit ToolkitArguments(const std::optional<std::string>& platformPlugin);
    ToolkitArguments(const ToolkitArguments&) = delete;
    ToolkitArguments& operator=(const ToolkitArguments&) = delete;

    int& count() { return count_; }
    char** values() { return values_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> values_; // into words_, ended by a null pointer
    int count_ = 0;
};

} // namespace app
