// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

// The 3D figures of the Fluent Emoji set (256 x 256 WebP files named by code point):
// the committed copies in assets/figures/, or the npm package unpacked into a folder.
class EmojiLibrary {
public:
    // With a `keepFolder`, every figure read is also copied there unchanged, so that a
    // run over the whole package picks out exactly the figures the pictures need.
    explicit EmojiLibrary(QString folder, QString keepFolder = {});

    // The figure of `codePoint` (e.g. "1f34e"), cropped to its opaque part.
    // Exits the program if the file is missing: no picture may silently change.
    QImage figure(const QString& codePoint) const;

    // The whole 256 x 256 picture, so that parts of a figure can be found by the
    // places they have in every copy of the package.
    QImage untrimmed(const QString& codePoint) const;

private:
    QString folder_;
    QString keepFolder_;
};
