#include "FontSpec.h"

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

QFont toQFont(const FontSpec& spec)
{
    QFont font = QGuiApplication::font();
    QStringList families;
    families.append(spec.face.empty() ? font.family() : QString::fromStdU16String(spec.face));
    for (const QString& face : japaneseFallbacks()) {
        if (!families.contains(face))
            families.append(face);
    }
    font.setFamilies(families);
    font.setPointSizeF(static_cast<qreal>(spec.points));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight, kMinWeight, kMaxWeight)));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace platform
