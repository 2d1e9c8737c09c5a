// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Reads a window manager's title bars back, for the test that a box's title is
// drawn whole: what the manager draws for a caption in a bar wide enough for any
// cut is the reference, and the box's bar has to show that same drawing somewhere.
//
//   title_probe window <caption>              a wide window with this caption, until killed
//   title_probe grab <x> <y> <width> <height> <png>   that part of the screen
//   title_probe find <reference png> <png>    the reference bar's caption in the other bar
//
// find prints how much the caption differs where it matches best, and exits 0 when
// it is found whole, 1 when not; 2 on bad arguments, 3 when a picture cannot be read
// or the reference shows no caption.
#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRasterWindow>
#include <QRect>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Wide enough that no manager cuts a box's title in it; the buttons stay at the ends,
// outside the middle half where the caption is looked for.
constexpr int kReferenceWidth = 1000;
constexpr int kReferenceHeight = 80;
// Difference from the bar's own colour that marks the caption's body.
constexpr int kInkDifference = 64;
// A manager places each glyph at a fraction of a pixel, so two drawings of one
// caption differ at the glyphs' antialiased edges: both are compared blurred over
// 3 x 3 pixels, and may differ by this share of their ink. Measured with KWin: 0 to
// 10 % for the same caption, 36 % for 名前入力 cut to 名…カ, 40 % for another caption.
constexpr double kMostDifference = 0.2;
constexpr int kBlurRadius = 1;
// How far up or down the caption may stand in the other bar, pixels.
constexpr int kRowShift = 3;

// How much each pixel of a bar differs from the bar's own colour, its most frequent
// one: 0 to 255.
class Ink {
public:
    explicit Ink(const QImage& bar)
        : width_(bar.width())
        , height_(bar.height())
        , ink_(static_cast<std::size_t>(bar.width()) * static_cast<std::size_t>(bar.height()))
    {
        const QImage image = bar.convertToFormat(QImage::Format_RGB32);
        QHash<QRgb, int> counts;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x)
                ++counts[image.pixel(x, y)];
        }
        QRgb background = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        }
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const QRgb pixel = image.pixel(x, y);
                ink_[index(x, y)] = std::max({std::abs(qRed(pixel) - qRed(background)),
                    std::abs(qGreen(pixel) - qGreen(background)), std::abs(qBlue(pixel) - qBlue(background))});
            }
        }
    }

    [[nodiscard]] int width() const { return width_; }

    [[nodiscard]] int at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_ ? ink_[index(x, y)] : 0;
    }

    // The ink summed over the square of side 2 * radius + 1 around each pixel.
    [[nodiscard]] Ink blurred(int radius) const
    {
        Ink blurred = *this;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                int sum = 0;
                for (int dy = -radius; dy <= radius; ++dy) {
                    for (int dx = -radius; dx <= radius; ++dx)
                        sum += at(x + dx, y + dy);
                }
                blurred.ink_[index(x, y)] = sum;
            }
        }
        return blurred;
    }

    // The smallest rectangle holding the caption's body between columns `left` and
    // `right`.
    [[nodiscard]] QRect bodyBounds(int left, int right) const
    {
        QRect bounds;
        for (int y = 0; y < height_; ++y) {
            for (int x = left; x < right; ++x) {
                if (at(x, y) >= kInkDifference)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

private:
    [[nodiscard]] std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<int> ink_;
};

class ReferenceWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::white); }
};

int showWindow(const QString& caption)
{
    ReferenceWindow window;
    window.setTitle(caption);
    window.resize(kReferenceWidth, kReferenceHeight);
    window.show();
    return QGuiApplication::exec();
}

int grab(const QStringList& arguments)
{
    bool ok = true;
    const auto number = [&](int index) {
        bool valid = false;
        const int value = arguments.at(index).toInt(&valid);
        ok = ok && valid;
        return value;
    };
    const QRect area(number(2), number(3), number(4), number(5));
    if (!ok || area.isEmpty()) {
        std::fprintf(stderr, "title_probe: bad rectangle\n");
        return 2;
    }
    const QImage image
        = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    if (image.size() != area.size() || !image.save(arguments.at(6), "PNG")) {
        std::fprintf(stderr, "title_probe: cannot save the screen's %dx%d at (%d, %d)\n", area.width(), area.height(),
            area.x(), area.y());
        return 3;
    }
    return 0;
}

int find(const QString& referenceFile, const QString& barFile)
{
    const QImage referenceImage(referenceFile);
    const QImage barImage(barFile);
    if (referenceImage.isNull() || barImage.isNull()) {
        std::fprintf(stderr, "title_probe: cannot read the pictures\n");
        return 3;
    }
    const Ink reference = Ink(referenceImage);
    QRect caption = reference.bodyBounds(reference.width() / 4, reference.width() * 3 / 4);
    if (caption.isEmpty()) {
        std::fprintf(stderr, "title_probe: the reference bar shows no caption\n");
        return 3;
    }
    // The glyphs' rims and the blur's reach around them.
    caption.adjust(-2, -2, 2, 2);
    const Ink wanted = reference.blurred(kBlurRadius);
    const Ink bar = Ink(barImage).blurred(kBlurRadius);
    // The place in the other bar where the caption differs least, as a share of the
    // ink of both.
    double least = 1;
    for (int down = -kRowShift; down <= kRowShift; ++down) {
        for (int across = -caption.left(); across + caption.right() < bar.width(); ++across) {
            long long difference = 0;
            long long ink = 0;
            for (int y = caption.top(); y <= caption.bottom(); ++y) {
                for (int x = caption.left(); x <= caption.right(); ++x) {
                    const int mine = wanted.at(x, y);
                    const int theirs = bar.at(x + across, y + down);
                    difference += std::abs(mine - theirs);
                    ink += mine + theirs;
                }
            }
            if (ink > 0)
                least = std::min(least, static_cast<double>(difference) / static_cast<double>(ink));
        }
    }
    std::printf(
        "caption %dx%d differs by %.0f %% where it matches best\n", caption.width(), caption.height(), least * 100);
    return least <= kMostDifference ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("window") && arguments.size() == 3)
        return showWindow(arguments.at(2));
    if (mode == QLatin1String("grab") && arguments.size() == 7)
        return grab(arguments);
    if (mode == QLatin1String("find") && arguments.size() == 4)
        return find(arguments.at(2), arguments.at(3));
    std::fprintf(stderr,
        "usage: title_probe window <caption> | grab <x> <y> <width> <height> <png> | find <reference png> <png>\n");
    return 2;
}
