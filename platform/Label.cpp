// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Label.h"

#include "Program.h"
#include "Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <QTextOption>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A long caption is handed over only as far as this many characters per pixel of the
// label's width on each line the box can hold. Printing characters are wider than a
// quarter pixel, so none that could be seen is left out.
constexpr qsizetype kCharactersPerPixel = 4;
constexpr qsizetype kMinShownCharacters = 256;

// Qt synthesises a bold only for glyphs below this many device pixels.
constexpr int kLargestSyntheticBoldPx = 63;

} // namespace

Label::Label(QWidget& owner, core::TwipRect place, std::u16string caption, const LabelStyle& style)
    : QLabel(&owner)
    , caption_(std::move(caption))
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(!style.transparent);
    // Where the style names none, the toolkit's label colours, not those the window's
    // back colour passes down.
    const QPalette toolkit = QApplication::palette("QLabel");
    QPalette colours = palette();
    colours.setColor(QPalette::Window, style.back ? toQColor(*style.back) : toolkit.color(QPalette::Window));
    colours.setColor(QPalette::WindowText, style.fore ? toQColor(*style.fore) : toolkit.color(QPalette::WindowText));
    setPalette(colours);
    setFont(toQFont(style));
    setGeometry(toPixels(place));
    showVisiblePart();
    // Created front to back: each label goes under the controls made before it.
    lower();
    show();
}

void Label::setCaption(const std::u16string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    showVisiblePart();
}

void Label::showVisiblePart()
{
    const qreal lineHeight = std::max<qreal>(1.0, QFontMetricsF(font()).height());
    const auto lines = static_cast<qsizetype>(std::ceil(height() / lineHeight)) + 1;
    const qsizetype limit = std::max(kMinShownCharacters, kCharactersPerPixel * (std::max(width(), 0) + 1) * lines);
    auto length = static_cast<qsizetype>(caption_.size());
    if (length > limit) {
        length = limit;
        // Never split a surrogate pair.
        if (QChar::isLowSurrogate(caption_[static_cast<std::size_t>(length)]))
            --length;
    }
    const QString shown = QString::fromUtf16(caption_.data(), length);
    const QFont fontShowing = showing(font(), shown);
    if (fontShowing != font())
        setFont(fontShowing);
    setText(shown);
}

void Label::announce([[maybe_unused]] const std::u16string& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, QString::fromStdU16String(message));
    QAccessible::updateAccessibility(&announcement);
#endif
}

void Label::paintEvent(QPaintEvent* /*event*/)
{
    // Drawn here, not by QLabel: QLabel cuts off a word too long for a line, where
    // this label breaks it; and FreeType thickens a synthetic bold (the Japanese
    // stand-in has no bold of its own) for the size Qt rasterises at, under a scaled
    // screen's painter the logical size, too thin for the screen's pixels. So the
    // caption is drawn at the device size wherever Qt still synthesises a bold there.
    const qreal scale = devicePixelRatioF();
    QFont shown = font();
    shown.setPointSizeF(font().pointSizeF() * scale);
    const qreal drawnScale = QFontInfo(shown).pixelSize() > kLargestSyntheticBoldPx ? 1 : scale;
    if (drawnScale == 1)
        shown = font();
    QPainter painter(this);
    painter.scale(1 / drawnScale, 1 / drawnScale);
    painter.setFont(shown);
    painter.setPen(palette().color(foregroundRole()));
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(QPointF(0, 0), QSizeF(size()) * drawnScale), text(), option);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    // Taken, so the release that makes the click comes here.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
    if (event->isAccepted() && rect().contains(event->position().toPoint()))
        Program::dispatch(onClick);
}

void Label::resizeEvent(QResizeEvent* event)
{
    showVisiblePart();
    QLabel::resizeEvent(event);
}

} // namespace platform
