// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>

namespace speech {

// The languages the game speaks and names its windows in; any other desktop
// language gets English.
enum class Language { Japanese, English };

inline Language languageOf(const QLocale& locale)
{
    return locale.language() == QLocale::Japanese ? Language::Japanese : Language::English;
}

} // namespace speech
