#include "OutlinedText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTextLine>
#include <QTransform>

namespace platform {

namespace {

constexpr qreal kLargestCachedGlyph = 64;  // device pixels; larger glyphs are outlines
// FreeType's synthetic styles: strokes a 24th of the em wider, and a slant of
// 0x366A / 0x10000 to the right per unit of height.
constexpr qreal kEmboldenPerEm = 1.0 / 24;
constexpr qreal kSlant = 0x366A / 65536.0;

bool familyHas(const QString& family, bool bold, bool italic)
{
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles) {
        if (bold && QFontDatabase::weight(family, style) >= QFont::DemiBold)
            return true;
        if (italic && QFontDatabase::italic(family, style))
            return true;
    }
    return false;
}

bool wantsBold(const QFont& font) { return font.weight() >= QFont::DemiBold; }

} // namespace

bool needsSyntheticOutlines(const QFont& font)
{
    if (QFontInfo(font).pixelSize() < kLargestCachedGlyph)
        return false;
    const QString family = QFontInfo(font).family();
    return (wantsBold(font) && !familyHas(family, true, false)) || (font.italic() && !familyHas(family, false, true));
}

void drawSyntheticOutlines(QPainter& painter, const QTextLayout& layout, const QFont& font)
{
    const QColor colour = painter.pen().color();
    const QString family = QFontInfo(font).family();
    const bool embolden = wantsBold(font) && !familyHas(family, true, false);
    const bool slant = font.italic() && !familyHas(family, false, true);
    const QTransform slanted(1, 0, -kSlant, 1, 0, 0);  // y grows downwards: up is -y

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs) {
        const QRawFont rawFont = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QPainterPath outlines;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            QPainterPath glyph = rawFont.pathForGlyph(glyphs[i]);
            if (slant)
                glyph = slanted.map(glyph);
            outlines.addPath(glyph.translated(positions[i]));
        }
        outlines.setFillRule(Qt::WindingFill);
        painter.fillPath(outlines, colour);
        if (embolden) {
            const QPen stroke(colour, rawFont.pixelSize() * kEmboldenPerEm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter.strokePath(outlines, stroke);
        }
    }
    if (font.underline()) {
        const QFontMetricsF metrics(font);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const qreal y = line.y() + line.ascent() + metrics.underlinePos();
            painter.fillRect(QRectF(line.x(), y - metrics.lineWidth() / 2, line.naturalTextWidth(), metrics.lineWidth()),
                             colour);
        }
    }
    painter.restore();
}

} // namespace platform
