// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "LabelStyle.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QStringList>

namespace platform {

namespace {

// The proportional Japanese Gothic that stands in for the design's face, for Latin
// letters too: its Latin widths keep one-line captions on one line. Where it is
// missing, the font system's own fallback finds a face for each Japanese character;
// no list of installed faces is built, which would read every font on the machine.
const QString kStandInFace = QStringLiteral("IPAPGothic");

// The font system's fallback takes the first face it finds with a character, for
// many emoji a black and white one (DejaVu Sans); named here, the colour face comes
// first wherever it is installed.
const QString kEmojiFace = QStringLiteral("Noto Color Emoji");

// Whether the machine has a face of this name, under any of its names (a Japanese
// face has a Japanese and an English one). A face the machine lacks is left out of a
// font: Qt would show the next face named in its place all the same, but only after
// asking the font system for a sorted list of every face on the machine, which on a
// desktop of thousands of faces costs as much as reading them all. Asked once a
// name: no font is added while the program runs.
bool installed(const QString& face)
{
    static QHash<QString, bool> known;
    auto found = known.find(face);
    if (found == known.end())
        found = known.insert(face, QFontDatabase::hasFamily(face));
    return found.value();
}

QStringList withStandIn(const QString& face)
{
    QStringList families;
    if (face != kStandInFace && installed(face))
        families.append(face);
    families.append(kStandInFace);
    return families;
}

} // namespace

QFont toQFont(const LabelStyle& style)
{
    QFont font = QGuiApplication::font();
    font.setFamilies(withStandIn(style.face.empty() ? font.family() : QStringView(style.face).toString()));
    font.setPointSizeF(static_cast<qreal>(style.points));
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

// Qt asks for that list too as it loads a font that names faces behind its first:
// the emoji face goes behind only for a text that needs a face behind.
QFont showing(const QFont& font, QStringView text)
{
    if (font.families().contains(kEmojiFace))
        return font;
    // The face the font resolved to, without the faces behind it.
    const QRawFont face = QRawFont::fromFont(font);
    const QList<uint> characters = text.toUcs4();
    for (const uint character : characters) {
        if (QChar::category(character) != QChar::Other_Control && !face.supportsCharacter(character)) {
            QFont withEmoji = font;
            withEmoji.setFamilies(font.families() << kEmojiFace);
            return withEmoji;
        }
    }
    return font;
}

// The boxes' line edit shows the name as it is typed: the emoji face stands behind
// the toolkit's font from the start.
void useStandInBehindDefaultFont()
{
    QFont font = QGuiApplication::font();
    QStringList families{font.family()};
    if (font.family() != kStandInFace)
        families.append(kStandInFace);
    families.append(kEmojiFace);
    font.setFamilies(families);
    QGuiApplication::setFont(font);
}

} // namespace platform
