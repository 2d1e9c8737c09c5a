// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Language.h"

#include <QLocale>

namespace speech {

Language languageOf(const QLocale& locale)
{
    return locale.language() == QLocale::Japanese ? Language::Japanese : Language::English;
}

} // namespace speech
