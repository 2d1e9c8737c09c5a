// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

// The 3D figures of the Fluent Emoji set (256 x 256 WebP files named by code point),
// as unpacked from the npm package into a folder.
class EmojiLibrary {
public:
    explicit EmojiLibrary(QString folder);

    // The figure of `codePoint` (e.g. "1f34e"), cropped to its opaque part.
    // Exits the program if the file is missing: no picture may silently change.
    QImage figure(const QString& codePoint) const;

    // The whole 256 x 256 picture, so that parts of a figure can be found by the
    // places they have in every copy of the package.
    QImage untrimmed(const QString& codePoint) const;

private:
    QString folder_;
};
