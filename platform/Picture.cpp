// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Picture.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QString>

namespace platform {

Picture Picture::fromResource(const char* resourcePath, qreal artScale)
{
    QPixmap pixmap = QPixmap::fromImage(QImage(QString::fromUtf8(resourcePath)));
    pixmap.setDevicePixelRatio(artScale);
    return Picture(std::move(pixmap));
}

QPixmap Picture::forDevice(QSize logicalSize, qreal devicePixelRatio) const
{
    const QSize deviceSize = (QSizeF(logicalSize) * devicePixelRatio).toSize();
    if (deviceSize == pixmap_.size() && devicePixelRatio == pixmap_.devicePixelRatio())
        return pixmap_;
    const QString key = QStringLiteral("platform.Picture:%1:%2x%3@%4")
                            .arg(pixmap_.cacheKey())
                            .arg(deviceSize.width())
                            .arg(deviceSize.height())
                            .arg(devicePixelRatio);
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = pixmap_.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(devicePixelRatio);
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

void Picture::draw(QPainter& painter, QSize logicalSize) const
{
    if (isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), logicalSize), forDevice(logicalSize, painter.device()->devicePixelRatioF()));
}

} // namespace platform
