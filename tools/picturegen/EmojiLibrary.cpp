// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "EmojiLibrary.h"

#include "FigureEffects.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <utility>

EmojiLibrary::EmojiLibrary(QString folder, QString keepFolder)
    : folder_(std::move(folder))
    , keepFolder_(std::move(keepFolder))
{
}

QImage EmojiLibrary::figure(const QString& codePoint) const
{
    return FigureEffects::trimmed(untrimmed(codePoint));
}

QImage EmojiLibrary::untrimmed(const QString& codePoint) const
{
    const QString path = folder_ + '/' + codePoint + ".webp";
    QImage image(path);
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s (is Qt's WebP plugin installed?)\n", qPrintable(path));
        std::exit(EXIT_FAILURE);
    }
    if (!keepFolder_.isEmpty()) {
        const QString kept = keepFolder_ + '/' + codePoint + ".webp";
        if (!QFile::exists(kept) && !QFile::copy(path, kept)) {
            std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(path), qPrintable(kept));
            std::exit(EXIT_FAILURE);
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
