// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Picture.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QString>

namespace platform {

namespace {

// From this many device pixels to a logical one, art at twice the pixels is sharper
// than plain art scaled up.
constexpr qreal kHighResolutionFrom = 1.5;
constexpr qreal kHighResolutionRatio = 2.0;

} // namespace

Picture Picture::fromResource(const char* resourcePath)
{
    // Decoded once, when the window that shows it is created; transparency
    // arrives as alpha.
    return Picture(QPixmap::fromImage(QImage(QString::fromUtf8(resourcePath))));
}

Picture Picture::fromResource(const char* resource, const char* resource2x, qreal devicePixelRatio)
{
    if (devicePixelRatio < kHighResolutionFrom)
        return fromResource(resource);
    Picture picture = fromResource(resource2x);
    picture.pixmap_.setDevicePixelRatio(kHighResolutionRatio);
    return picture;
}

Picture Picture::fromPixmap(const QPixmap& pixmap)
{
    return Picture(pixmap);
}

bool Picture::fits(QSize deviceSize, qreal devicePixelRatio) const
{
    return deviceSize == pixmap_.size() && devicePixelRatio == pixmap_.devicePixelRatio();
}

QPixmap Picture::scaledTo(QSize deviceSize, qreal devicePixelRatio) const
{
    QPixmap scaled = pixmap_.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

QPixmap Picture::forDevice(QSize logicalSize, qreal devicePixelRatio) const
{
    const QSize deviceSize = (QSizeF(logicalSize) * devicePixelRatio).toSize();
    if (fits(deviceSize, devicePixelRatio))
        return pixmap_;
    const QString key = QStringLiteral("platform.Picture:%1:%2x%3@%4")
                            .arg(pixmap_.cacheKey())
                            .arg(deviceSize.width())
                            .arg(deviceSize.height())
                            .arg(devicePixelRatio);
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = scaledTo(deviceSize, devicePixelRatio);
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

void Picture::drawAt(QPainter& painter, QSize logicalSize) const
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), logicalSize), forDevice(logicalSize, painter.device()->devicePixelRatioF()));
}

Picture Picture::preparedFor(QSize logicalSize, qreal devicePixelRatio) const
{
    const QSize deviceSize = (QSizeF(logicalSize) * devicePixelRatio).toSize();
    if (isNull() || fits(deviceSize, devicePixelRatio))
        return *this;
    return Picture(scaledTo(deviceSize, devicePixelRatio));
}

} // namespace platform
