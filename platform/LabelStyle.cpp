// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "LabelStyle.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QStringView>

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

QStringList withStandIn(const QString& face)
{
    QStringList families{face};
    if (face != kStandInFace)
        families.append(kStandInFace);
    families.append(kEmojiFace);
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

void useStandInBehindDefaultFont()
{
    QFont font = QGuiApplication::font();
    font.setFamilies(withStandIn(font.family()));
    QGuiApplication::setFont(font);
}

} // namespace platform
