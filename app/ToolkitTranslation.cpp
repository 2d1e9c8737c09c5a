// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>

namespace app {

ToolkitTranslation::ToolkitTranslation(const QLocale& language)
{
    // Tries each of the language's names in turn (ja_JP, then ja).
    if (load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(this);
}

} // namespace app
