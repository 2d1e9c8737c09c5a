#include "AppIcon.h"

#include "assets/Pictures.h"

#include <QPainter>
#include <QPixmap>

namespace app {

namespace {

constexpr int kMarginDivisor = 16;     // a margin of 1/16 of the size on each side
constexpr int kDotsPerMeter = 3780;    // 96 dots per inch, stored in the PNG files

} // namespace

QImage AppIcon::render(int size)
{
    const QImage apple(QString::fromLatin1(assets::resourcePath(assets::PictureId::Apple)));
    const int margin = size / kMarginDivisor;
    const int inner = size - 2 * margin;
    const QImage scaled = apple.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(inner, inner, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage canvas(size, size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    }
    QImage icon = canvas.convertToFormat(QImage::Format_ARGB32);
    icon.setDotsPerMeterX(kDotsPerMeter);
    icon.setDotsPerMeterY(kDotsPerMeter);
    return icon;
}

QIcon AppIcon::icon()
{
    QIcon icon;
    for (int size : kSizes)
        icon.addPixmap(QPixmap::fromImage(render(size)));
    return icon;
}

} // namespace app
