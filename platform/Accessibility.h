// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

namespace platform {

// Gives assistive technology (screen readers through AT-SPI) each window as a window
// named by its caption. Labels and push buttons are Qt's own already.
class Accessibility {
public:
    // Once, by the program's set-up, before any control is asked for; later calls
    // do nothing.
    static void install();
};

} // namespace platform
