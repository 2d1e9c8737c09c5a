// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

#include <memory>

namespace app {

// Opens the toolkit on the window system the session offers: X first, Xwayland
// included, then Wayland, unless QT_QPA_PLATFORM names the player's own choice.
// Where no display opens, whatever the environment names, says so in one line on
// standard error and exits with status 1, with nothing printed before it.
std::unique_ptr<QApplication> openWindowSystem();

} // namespace app
