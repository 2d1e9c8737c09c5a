// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ScreenReaderLog.h"

Q_LOGGING_CATEGORY(screenReaderLog, "kuwantera.screenreader", QtWarningMsg)
