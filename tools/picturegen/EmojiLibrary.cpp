// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "EmojiLibrary.h"

#include "FigureEffects.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

EmojiLibrary::EmojiLibrary(QString folder)
    : folder_(std::move(folder))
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
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
