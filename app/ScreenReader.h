// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QObject;

namespace app {

// Watches whether a screen reader runs (AT-SPI's ScreenReaderEnabled on the session
// bus), asking at once and again each time the desktop says its accessibility status
// changed, without waiting for an answer: `then` runs once, on the event thread, the
// first time the answer is yes, while `context` exists. An accessibility bus that
// starts later is asked once it does; nothing is started to answer.
void whenScreenReaderRuns(QObject* context, std::function<void()> then);

} // namespace app
