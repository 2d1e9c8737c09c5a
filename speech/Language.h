// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

class QLocale;

namespace speech {

// The languages the game speaks and names its windows in; any other desktop
// language gets English.
enum class Language { Japanese, English };

Language languageOf(const QLocale& locale);

} // namespace speech
