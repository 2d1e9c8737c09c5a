// Writes the game's icon as hicolor PNG files: <dir>/<n>x<n>/apps/<id>.png for each
// installed size. Run at build time; the same picture gives the same bytes.
#include "app/AppIcon.h"
#include "assets/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconwriter <output directory> <icon name>\n");
        return 2;
    }
    // Without the GIF reader every icon would come out empty.
    if (QImage(QString::fromLatin1(assets::resourcePath(assets::PictureId::Apple))).isNull()) {
        std::fprintf(stderr, "iconwriter: cannot decode the apple picture\n");
        return 1;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);

    for (int size : app::AppIcon::kSizes) {
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(directory).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(apps, name);
        if (!QDir().mkpath(apps) || !app::AppIcon::render(size).save(file, "PNG")) {
            std::fprintf(stderr, "iconwriter: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
