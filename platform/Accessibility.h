// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

namespace platform {

// Gives assistive technology (screen readers through AT-SPI) the roles and names
// Qt's own widgets have: labels read as static text named by their captions, each
// window as a window named by its caption. Push buttons are Qt's own already.
// Nothing of this changes how anything is drawn.
class Accessibility {
public:
    // Once, by the program's set-up, before any control is asked for; later calls
    // do nothing.
    static void install();
};

} // namespace platform
