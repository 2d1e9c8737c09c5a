// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Label.h"

#include "EmboldenedText.h"
#include "Program.h"
#include "Twips.h"
#include "Window.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A long caption is laid out only as far as this many characters per pixel of the
// label's width on each line the box can hold; the rest is never laid out, so a
// million-character name costs nothing per paint. Printing characters are wider than
// a quarter pixel, so they are never cut; zero-width ones (combining marks, controls)
// past the bound are dropped unseen.
constexpr qsizetype kCharactersPerPixel = 4;
constexpr qsizetype kMinLaidOutCharacters = 256;

// The prefix of the caption laid out for a box of `size`, with line breaks as the
// layout knows them.
QString visiblePrefix(const std::u16string& caption, QSize size, const QFont& font)
{
    const qreal lineHeight = std::max<qreal>(1.0, QFontMetricsF(font).height());
    const auto lines = static_cast<qsizetype>(std::ceil(size.height() / lineHeight)) + 1;
    const qsizetype limit
        = std::max(kMinLaidOutCharacters, kCharactersPerPixel * (std::max(size.width(), 0) + 1) * lines);
    auto length = static_cast<qsizetype>(caption.size());
    if (length > limit) {
        length = limit;
        // Never split a surrogate pair.
        if (QChar::isLowSurrogate(caption[static_cast<std::size_t>(length)]))
            --length;
    }
    QString text = QString::fromUtf16(caption.data(), length);
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Lays `text` out line by line, only until a box of `size` is full: what lies below
// is never seen.
void layOut(QTextLayout& layout, const QString& text, const QFont& font, QSizeF size)
{
    layout.setFont(font);
    layout.setText(text);
    qreal y = 0;
    layout.beginLayout();
    while (y < size.height()) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(size.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

} // namespace

Label::Label(Window& owner, core::TwipRect place, std::u16string caption, const FontStyle& font)
    : QWidget(&owner)
    , caption_(std::move(caption))
{
    setFocusPolicy(Qt::NoFocus);
    // The toolkit's label colours, not those the window's back colour passes down.
    const QPalette labelColours = QApplication::palette("QLabel");
    QPalette colours = palette();
    colours.setColor(QPalette::Window, labelColours.color(QPalette::Window));
    colours.setColor(QPalette::WindowText, labelColours.color(QPalette::WindowText));
    setPalette(colours);
    setFont(toQFont(font));
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    // Words that do not fit a line break anywhere; Japanese breaks between characters.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_.setTextOption(option);
    setGeometry(toPixels(place));
    relayout();
    // Created front to back: each label goes under the controls made before it.
    lower();
    show();
}

void Label::setCaption(const std::u16string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    relayout();
    update();
    // A screen reader reads the new caption; one given a name by hand keeps it.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void Label::setForeColour(Colour colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, toQColor(colour));
    setPalette(colours);
}

void Label::setBackColour(Colour colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(colour));
    setPalette(colours);
}

void Label::setTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    update();
}

void Label::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    const qreal scale = devicePixelRatioF();
    if (scale == 1.0) {
        layout_.draw(&painter, QPointF(0, 0));
        return;
    }
    // Scaled, the caption is laid out in device pixels and drawn untransformed: the
    // stand-in face has no bold of its own, and its synthetic bold thickens strokes
    // for the size the glyphs are rendered at, which under a scaling transform would
    // be the logical size, too thin for the screen.
    if (scale != deviceScale_) {
        QFont deviceFont = font();
        deviceFont.setPointSizeF(font().pointSizeF() * scale);
        layOut(deviceLayout_, layout_.text(), deviceFont, QSizeF(size()) * scale);
        deviceBold_ = needsSyntheticBold(deviceFont);
        deviceScale_ = scale;
    }
    painter.scale(1 / scale, 1 / scale);
    if (deviceBold_)
        drawEmboldenedOutlines(painter, deviceLayout_, deviceLayout_.font());
    else
        deviceLayout_.draw(&painter, QPointF(0, 0));
}

void Label::mousePressEvent(QMouseEvent* event)
{
    // Taken, so the release that makes the click comes here.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    if (rect().contains(event->position().toPoint()))
        Program::dispatch(onClick);
}

void Label::resizeEvent(QResizeEvent* event)
{
    relayout();
    QWidget::resizeEvent(event);
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        relayout();
    QWidget::changeEvent(event);
}

void Label::relayout()
{
    layOut(layout_, visiblePrefix(caption_, size(), font()), font(), size());
    deviceScale_ = 0; // laid out again for the device at the next scaled paint
}

} // namespace platform
