// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QPixmap>

class QPainter;
#include <QSize>

namespace platform {

// A decoded picture: pixels plus the mask of its transparent pixels (as alpha).
// Copies share the decoded pixels: handing a picture from one box to another copies
// nothing. Sizes are logical pixels: a picture decoded from art drawn at twice the
// pixels measures what its plain art measures.
class Picture {
public:
    Picture() = default; // no picture: draws nothing

    // Decodes an embedded picture (a Qt resource path such as ":/pictures/apple.gif").
    static Picture fromResource(const char* resourcePath);
    // The same picture for a screen of `devicePixelRatio`: from `resource2x`, its art
    // at twice the pixels, where the screen has at least 1.5 device pixels to a
    // logical one, else from `resource`.
    static Picture fromResource(const char* resource, const char* resource2x, qreal devicePixelRatio);
    static Picture fromPixmap(const QPixmap& pixmap);

    bool isNull() const { return pixmap_.isNull(); }
    QSize size() const { return pixmap_.deviceIndependentSize().toSize(); }
    int width() const { return size().width(); }   // logical pixels
    int height() const { return size().height(); } // logical pixels
    const QPixmap& pixmap() const { return pixmap_; }

    // The pixels for a paint device of `devicePixelRatio` at `logicalSize`: the
    // decoded pixels themselves where they fit exactly, else a copy scaled smoothly,
    // made once per picture and size and kept in Qt's pixmap cache.
    QPixmap forDevice(QSize logicalSize, qreal devicePixelRatio) const;

    // The picture as it is drawn at `logicalSize` on a device of `devicePixelRatio`,
    // for a picture that only one box shows: its box then draws these pixels as they
    // are, and the plain decode can be let go.
    Picture preparedFor(QSize logicalSize, qreal devicePixelRatio) const;

    // Draws the picture at `logicalSize` from the painter's top-left, with the pixels
    // forDevice gives for the painter's device. At fractional scales a box's edges
    // fall between device pixels; what little scaling that leaves is smooth too.
    void drawAt(QPainter& painter, QSize logicalSize) const;

    // True when both share the same decoded pixels.
    bool sharesPixelsWith(const Picture& other) const { return pixmap_.cacheKey() == other.pixmap_.cacheKey(); }

private:
    explicit Picture(QPixmap pixmap)
        : pixmap_(std::move(pixmap))
    {
    }
    bool fits(QSize deviceSize, qreal devicePixelRatio) const;
    QPixmap scaledTo(QSize deviceSize, qreal devicePixelRatio) const;

    QPixmap pixmap_;
};

} // namespace platform
