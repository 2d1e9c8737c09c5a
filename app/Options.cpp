// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Options.h"

namespace app {

Options Options::parse(const std::vector<std::string_view>& words)
{
    Options options;
    for (const std::string_view word : words) {
        if (word == "--sound") {
            options.sound = true;
        } else if (word == "--by-ear") {
            options.sound = true;
            options.byEar = true;
        } else if (word == "--help" || word == "-h") {
            options.request = Request::Help;
            return options;
        } else if (word == "--version") {
            options.request = Request::Version;
            return options;
        } else {
            options.request = Request::Refused;
            options.refused = word;
            return options;
        }
    }
    return options;
}

} // namespace app
