// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace app {

// Qt's own texts in a language: the standard buttons of the boxes (Yes and No, OK
// and Cancel) and the like, from Qt's translations where the system installs them
// (Debian's qt6-translations-l10n). The program's own prompts, titles and captions
// are the design's texts in every language. Installed for the application while it
// exists (QTranslator uninstalls itself when destroyed); without a translation for
// the language, Qt's English stays.
class ToolkitTranslation : public QTranslator {
public:
    explicit ToolkitTranslation(const QLocale& language)
    {
        // Tries each of the language's names in turn (ja_JP, then ja).
        if (load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(this);
    }
};

} // namespace app
