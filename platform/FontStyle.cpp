#include "FontStyle.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace platform {

namespace {

// The proportional Japanese Gothic that stands in for the design's face, for Latin
// letters too: its Latin widths keep one-line captions on one line.
const QString kStandInFace = QStringLiteral("IPAPGothic");

constexpr int kMinWeight = 1;
constexpr int kMaxWeight = 1000;

// The stand-in, then every installed face that can show Japanese.
const QStringList& japaneseFallbacks()
{
    static const QStringList faces = [] {
        QStringList list{kStandInFace};
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        for (const QString& face : japanese) {
            if (!list.contains(face))
                list.append(face);
        }
        return list;
    }();
    return faces;
}

} // namespace

QFont toQFont(const FontStyle& style)
{
    QFont font = QGuiApplication::font();
    QStringList families;
    families.append(style.face.empty() ? font.family() : QString::fromStdU16String(style.face));
    for (const QString& face : japaneseFallbacks()) {
        if (!families.contains(face))
            families.append(face);
    }
    font.setFamilies(families);
    font.setPointSizeF(static_cast<qreal>(style.points));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(style.weight, kMinWeight, kMaxWeight)));
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

} // namespace platform
