// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>

// What the game learns of the screen reader and says aloud; off unless
// QT_LOGGING_RULES turns kuwantera.screenreader on.
Q_DECLARE_LOGGING_CATEGORY(screenReaderLog)
