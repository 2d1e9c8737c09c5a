#pragma once

#include <QPixmap>

namespace platform {

// A decoded picture: pixels plus the mask of its transparent pixels (as alpha).
// Copies share the decoded pixels: handing a picture from one box to another copies
// nothing.
class Picture {
public:
    Picture() = default;  // no picture: draws nothing

    // Decodes an embedded picture (a Qt resource path such as ":/pictures/apple.gif").
    static Picture fromResource(const char* resourcePath);
    static Picture fromPixmap(const QPixmap& pixmap);

    bool isNull() const { return pixmap_.isNull(); }
    int width() const { return pixmap_.width(); }    // pixels
    int height() const { return pixmap_.height(); }  // pixels
    const QPixmap& pixmap() const { return pixmap_; }

    // True when both share the same decoded pixels.
    bool sharesPixelsWith(const Picture& other) const { return pixmap_.cacheKey() == other.pixmap_.cacheKey(); }

private:
    explicit Picture(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
    QPixmap pixmap_;
};

} // namespace platform
