// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

namespace platform {

// One of the program's own event handlers: a click, a tick. The screens set it; the
// control never calls it itself but hands it to `Program::dispatch`, so nothing of
// the program's runs once the program has ended.
using Handler = std::function<void()>;

// The running program: the gate every handler of the program passes, and its end.
// One exists at a time (the entry point's, or a test's). It ends when `end` is
// called or when its last window has been closed. What the toolkit shares program-
// wide (fonts, translations, screen readers) is set up by the program's start.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the event loop until the program ends; then destroys every window left.
    // Returns the exit status (0).
    int run();

    // Closes every window at once and ends the program. No handler of the program
    // runs after it, not even a tick already due; a handler that is running goes to
    // its end. Safe from inside a tick, a click or a modal box.
    static void end();

    // Whether `end` has been called.
    static bool ended();

    // Runs one of the program's handlers, unless the program has ended (or there is
    // none). Every event of a control or window reaches the program through here.
    // The handler runs on a copy, so one that replaces itself (a tick that swaps its
    // timer's handler) goes to its end as it began.
    static void dispatch(const Handler& handler);
};

} // namespace platform
