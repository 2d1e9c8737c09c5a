// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QObject;

namespace app {

// Asks the desktop whether a screen reader runs (AT-SPI's ScreenReaderEnabled on the
// session bus) without waiting for the answer: `then` runs on the event thread if and
// when the answer is yes, while `context` exists. Without a session bus, or with no
// accessibility bus on it, it never runs; nothing is started to answer.
void whenScreenReaderRuns(QObject* context, std::function<void()> then);

} // namespace app
