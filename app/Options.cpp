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

std::string_view shortUsage()
{
    return "Usage: kuwantera [--sound | --by-ear] [--help] [--version]\n";
}

std::string_view help()
{
    return "Usage: kuwantera [--sound | --by-ear]\n"
           "Catch the falling fruit with a wagon and let the animals pass.\n"
           "\n"
           "  --sound     play a short sound for each catch, miss, level and the end\n"
           "  --by-ear    play by ear: hear each falling fruit or animal, its lane and\n"
           "              how near it is, and where the wagon stands; also on by\n"
           "              itself while a screen reader runs\n"
           "  -h, --help  show this help and exit\n"
           "  --version   show the version and exit\n"
           "\n"
           "Steer with the left and right arrow keys or a gamepad.\n";
}

} // namespace app
