// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// What the player asks for on the command line. With no word at all the game is the
// plain, silent one; nothing on the command line ever reaches Qt.
struct Options {
    enum class Request { Play, Help, Version, Refused };

    Request request = Request::Play;
    bool sound = false;  // a short cue for each catch, miss, level and the end
    bool byEar = false;  // sound, and the falling object heard all the way down
    std::string refused; // the first word not understood

    // The words after the program's name, read in order: the first --help or
    // --version, or the first word not understood, decides.
    static Options parse(const std::vector<std::string_view>& words);
};

} // namespace app
