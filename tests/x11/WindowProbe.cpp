// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Reads back what an X display shows, for the end-to-end test: the mean colour of
// a rectangle of one window, and optionally the whole screen as a PNG.
//
//   window_probe <window id> <x> <y> <width> <height> [screen.png]
//
// Prints "red green blue", each 0 to 255. Exit status 2 on bad arguments, 3 when
// the rectangle cannot be read.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kArgumentsWithoutShot = 6;
constexpr int kArgumentsWithShot = 7;

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != kArgumentsWithoutShot && arguments.size() != kArgumentsWithShot) {
        std::fprintf(stderr, "usage: window_probe <window id> <x> <y> <width> <height> [screen.png]\n");
        return 2;
    }
    bool ok = true;
    const auto number = [&](int index) {
        bool valid = false;
        const qulonglong value = arguments.at(index).toULongLong(&valid, 0);
        ok = ok && valid;
        return value;
    };
    const WId window = number(1);
    const int x = static_cast<int>(number(2));
    const int y = static_cast<int>(number(3));
    const int width = static_cast<int>(number(4));
    const int height = static_cast<int>(number(5));
    if (!ok || width <= 0 || height <= 0) {
        std::fprintf(stderr, "window_probe: bad number\n");
        return 2;
    }

    QScreen* screen = QGuiApplication::primaryScreen();
    if (arguments.size() == kArgumentsWithShot)
        screen->grabWindow(0).save(arguments.at(6), "PNG");

    const QImage area = screen->grabWindow(window, x, y, width, height).toImage().convertToFormat(QImage::Format_RGB32);
    if (area.width() != width || area.height() != height) {
        std::fprintf(stderr, "window_probe: cannot read %dx%d at (%d, %d) of window 0x%llx\n", width, height, x, y,
            static_cast<unsigned long long>(window));
        return 3;
    }
    long long red = 0;
    long long green = 0;
    long long blue = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const QRgb pixel = area.pixel(column, row);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    const long long count = static_cast<long long>(width) * height;
    std::printf("%lld %lld %lld\n", red / count, green / count, blue / count);
    return 0;
}
