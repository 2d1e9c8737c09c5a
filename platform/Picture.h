// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QPixmap>
#include <QSize>

#include <utility>

class QPainter;

namespace platform {

// A decoded picture: pixels plus the mask of its transparent pixels (as alpha).
// Copies share the decoded pixels: handing a picture from one box to another copies
// nothing. Sizes are logical pixels: a picture decoded from art drawn at twice the
// pixels measures what its plain art measures.
class Picture {
public:
    Picture() = default; // no picture: draws nothing

    // Decodes an embedded picture (a Qt resource path such as ":/pictures/apple.gif")
    // drawn with `artScale` pixels to a logical pixel. Decoded once, when the window
    // that shows it is created; transparency arrives as alpha.
    static Picture fromResource(const char* resourcePath, qreal artScale = 1);
    // Shares the pixmap's pixels, at its device pixel ratio.
    explicit Picture(QPixmap pixmap)
        : pixmap_(std::move(pixmap))
    {
    }

    bool isNull() const { return pixmap_.isNull(); }
    QSize size() const { return pixmap_.deviceIndependentSize().toSize(); } // logical pixels
    const QPixmap& pixmap() const { return pixmap_; }

    // Draws the picture at `logicalSize` from the painter's top-left: the decoded
    // pixels themselves where they fit the painter's device one to one, else a copy
    // scaled smoothly, made once per picture and size and kept in Qt's pixmap cache,
    // so a tick that moves a box or hands a picture over scales nothing. At
    // fractional scales a box's edges fall between device pixels; what little
    // scaling that leaves is smooth too.
    void draw(QPainter& painter, QSize logicalSize) const;

    // True when both share the same decoded pixels.
    bool sharesPixelsWith(const Picture& other) const { return pixmap_.cacheKey() == other.pixmap_.cacheKey(); }

private:
    QPixmap forDevice(QSize logicalSize, qreal devicePixelRatio) const;

    QPixmap pixmap_;
};

} // namespace platform
