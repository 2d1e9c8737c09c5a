// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "EmboldenedText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTextLine>

namespace platform {

namespace {

constexpr qreal kLargestCachedGlyph = 64; // device pixels; larger glyphs are outlines
// FreeType's synthetic bold: strokes a 24th of the em wider.
constexpr qreal kEmboldenPerEm = 1.0 / 24;

bool familyHasBold(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles) {
        if (QFontDatabase::weight(family, style) >= QFont::DemiBold)
            return true;
    }
    return false;
}

} // namespace

bool needsSyntheticBold(const QFont& font)
{
    const QFontInfo matched(font);
    return matched.pixelSize() >= kLargestCachedGlyph && font.weight() >= QFont::DemiBold
        && !familyHasBold(matched.family());
}

void drawEmboldenedOutlines(QPainter& painter, const QTextLayout& layout, const QFont& font)
{
    const QColor colour = painter.pen().color();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs) {
        // The raw font's outlines carry the synthetic slant already.
        const QRawFont rawFont = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QPainterPath outlines;
        outlines.setFillRule(Qt::WindingFill);
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outlines.addPath(rawFont.pathForGlyph(glyphs[i]).translated(positions[i]));
        painter.fillPath(outlines, colour);
        painter.strokePath(
            outlines, QPen(colour, rawFont.pixelSize() * kEmboldenPerEm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    if (font.underline()) {
        const QFontMetricsF metrics(font);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const qreal y = line.y() + line.ascent() + metrics.underlinePos();
            painter.fillRect(
                QRectF(line.x(), y - metrics.lineWidth() / 2, line.naturalTextWidth(), metrics.lineWidth()), colour);
        }
    }
    painter.restore();
}

} // namespace platform
