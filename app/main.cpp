// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The game's entry point. Its few options are read before anything of Qt starts, so
// --help and --version need no display.
#include "app/Game.h"
#include "app/Options.h"
#include "sound/Sound.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    const app::Options options = app::Options::parse(words);
    switch (options.request) {
    case app::Options::Request::Help:
        std::cout << "Usage: kuwantera [--sound | --by-ear]\n"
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
        return 0;
    case app::Options::Request::Version:
        std::cout << "kuwantera " KUWANTERA_VERSION "\nCopyright 2026 Velkaro. Free software under the MIT licence.\n";
        return 0;
    case app::Options::Request::Refused:
        std::cerr << "kuwantera: unknown option '" << options.refused
                  << "'\nUsage: kuwantera [--sound | --by-ear] [--help] [--version]\n";
        return 2;
    case app::Options::Request::Play:
        break;
    }
    // Any game may come to sound: a screen reader turns play by ear on.
    sound::Sound::setStreamEnvironment();
    app::Game game(options);
    return game.run();
}
