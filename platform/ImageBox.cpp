#include "ImageBox.h"

#include "Twips.h"
#include "Window.h"

#include <QPainter>
#include <QPixmapCache>
#include <QString>

#include <utility>

namespace platform {

namespace {

// A picture scaled to a box, made once per picture and device size and kept in
// Qt's pixmap cache, so a tick that moves or re-hands a picture scales nothing.
QPixmap scaledForBox(const QPixmap& picture, QSize logicalSize, qreal devicePixelRatio)
{
    const QSize deviceSize = (QSizeF(logicalSize) * devicePixelRatio).toSize();
    if (deviceSize == picture.size() && picture.devicePixelRatio() == devicePixelRatio)
        return picture;
    const QString key = QStringLiteral("platform.ImageBox:%1:%2x%3")
                            .arg(picture.cacheKey())
                            .arg(deviceSize.width())
                            .arg(deviceSize.height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = picture.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(devicePixelRatio);
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

} // namespace

ImageBox::ImageBox(Window& owner, core::TwipRect place, bool stretch, Picture picture)
    : QWidget(&owner), place_(place), stretch_(stretch), picture_(std::move(picture))
{
    // Nothing but the picture's opaque pixels is painted: what lies behind shows.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    applyGeometry();
    // Created front to back: each box goes under the controls made before it.
    lower();
    show();
}

void ImageBox::setPicture(const Picture& picture)
{
    if (picture_.sharesPixelsWith(picture) || (picture_.isNull() && picture.isNull()))
        return;
    picture_ = picture;
    if (!stretch_)
        applyGeometry();
    update();
}

void ImageBox::setShown(bool shown)
{
    setVisible(shown);
}

void ImageBox::moveTo(float left, float top)
{
    place_.left = left;
    place_.top = top;
    applyGeometry();
}

void ImageBox::applyGeometry()
{
    // Not stretched, the box takes the picture's own size.
    if (!stretch_ && !picture_.isNull()) {
        place_.width = toTwips(picture_.width());
        place_.height = toTwips(picture_.height());
    }
    setGeometry(toPixels(place_.left), toPixels(place_.top), toPixels(place_.width), toPixels(place_.height));
}

void ImageBox::paintEvent(QPaintEvent* /*event*/)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        const QPixmap scaled = scaledForBox(picture_.pixmap(), size(), devicePixelRatioF());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), scaled);
    } else {
        painter.drawPixmap(0, 0, picture_.pixmap());
    }
}

} // namespace platform
