// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

namespace platform {

// One of the program's own event handlers: a click, a tick. The screens set it; the
// control never calls it itself but hands it to `Program::dispatch`, so nothing of
// the program's runs once the program has ended.
using Handler = std::function<void()>;

} // namespace platform
