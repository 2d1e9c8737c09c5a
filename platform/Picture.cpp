#include "Picture.h"

#include <QImage>
#include <QString>

namespace platform {

Picture Picture::fromResource(const char* resourcePath)
{
    // Decoded once, when the window that shows it is created; transparency
    // arrives as alpha.
    return Picture(QPixmap::fromImage(QImage(QString::fromUtf8(resourcePath))));
}

Picture Picture::fromPixmap(const QPixmap& pixmap)
{
    return Picture(pixmap);
}

} // namespace platform
