// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ContactSheet.h"

#include "GameOverPicture.h"
#include "IconSet.h"
#include "PictureFiles.h"
#include "SpritePictures.h"
#include "TitlePicture.h"

#include <QFileInfo>
#include <QFont>
#include <QPainter>

#include <array>
#include <cstdio>

namespace {

constexpr QColor kSheet{60, 60, 60};
constexpr QColor kCaption{230, 230, 230};
constexpr QColor kPlayWindowGrey{192, 192, 192};
constexpr int kGap = 10;
constexpr int kCaptionHeight = 22;
constexpr QSize kPlayWindow{686, 578};
constexpr QRect kPlayfieldBox{0, 0, 497, 580};
constexpr QRect kCatcherBox{232, 520, 77, 23};
constexpr int kSlot = 49; // a drop slot's side, in pixels at scale 1

QImage load(const QString& folder, const QString& file)
{
    QImage image(folder + '/' + file);
    if (image.isNull())
        std::fprintf(stderr, "cannot read back %s/%s\n", qPrintable(folder), qPrintable(file));
    // Qt reads an "@2x" file as a picture for twice the pixel density; the sheet lays
    // out device pixels itself.
    image.setDevicePixelRatio(1.0);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString spriteFile(int kind, int scale)
{
    return QString::fromLatin1(SpritePictures::kSprites[static_cast<std::size_t>(kind)].name)
        + (scale == 1 ? PictureFiles::kSpriteSuffix : PictureFiles::kSpriteDoubledSuffix);
}

// The pictures of one scale, as read back from the folder.
struct PictureSet {
    int scale;
    QImage title;
    QImage gameOver;
    QImage catcher;
    QImage playfield;
    std::array<QImage, 6> sprites;

    PictureSet(const QString& folder, int at)
        : scale(at)
    {
        const bool single = scale == 1;
        title = load(folder, single ? PictureFiles::kTitle : PictureFiles::kTitleDoubled);
        gameOver = load(folder, single ? PictureFiles::kGameOver : PictureFiles::kGameOverDoubled);
        catcher = load(folder, single ? PictureFiles::kCatcher : PictureFiles::kCatcherDoubled);
        playfield = load(folder, single ? PictureFiles::kPlayfield : PictureFiles::kPlayfieldDoubled);
        for (int kind = 0; kind < 6; ++kind)
            sprites[static_cast<std::size_t>(kind)] = load(folder, spriteFile(kind, scale));
    }
};

void caption(QPainter& painter, QPoint at, const QString& text)
{
    QFont font("IPAGothic");
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(kCaption);
    painter.drawText(QRect(at, QSize(1200, kCaptionHeight)), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void label(
    QPainter& painter, const QRect& box, const QColor& back, const QColor& text, const QString& words, int pointSize)
{
    if (back.alpha() > 0)
        painter.fillRect(box, back);
    QFont font("IPAGothic");
    font.setPixelSize(pointSize * 4 / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, words);
}

// A window of `logical` pixels at `scale`.
QImage window(QSize logical, int scale)
{
    QImage image(logical * scale, QImage::Format_RGB32);
    image.fill(QColor(0, 255, 255));
    return image;
}

// Sets `painter`, open on a window, to draw in its logical pixels.
void drawInLogicalPixels(QPainter& painter, int scale)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
}

// The title window at its design size: the picture, then its three labels.
QImage titleWindow(const PictureSet& set)
{
    QImage image = window(TitlePicture::kVisible.size(), set.scale);
    QPainter painter(&image);
    drawInLogicalPixels(painter, set.scale);
    painter.drawImage(QRectF(0, 0, TitlePicture::kWidth, TitlePicture::kHeight), set.title);
    label(painter, TitlePicture::kCovered[0], Qt::white, QColor(0, 192, 0), QString::fromUtf8("クワンテラ"), 36);
    label(painter, TitlePicture::kCovered[1], Qt::white, QColor(0, 192, 0), QString::fromUtf8("↑クリックしてください↑"),
        14);
    label(painter, TitlePicture::kCovered[2], Qt::black, Qt::yellow, QString::fromUtf8("＠Velkaro presents"), 9);
    return image;
}

// The game-over window at its design size: the picture, the red text, the button.
QImage gameOverWindow(const PictureSet& set)
{
    QImage image = window(GameOverPicture::kVisible.size(), set.scale);
    QPainter painter(&image);
    drawInLogicalPixels(painter, set.scale);
    painter.drawImage(QRectF(0, 0, GameOverPicture::kWidth, GameOverPicture::kHeight), set.gameOver);
    label(painter, GameOverPicture::kCovered[0], Qt::transparent, Qt::red, "GAME OVER", 36);
    const QRect button = GameOverPicture::kCovered[1];
    painter.fillRect(button, QColor(225, 225, 225));
    painter.setPen(Qt::black);
    painter.setFont(QFont("IPAGothic", 9));
    painter.drawRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawText(button, Qt::AlignCenter, QString::fromUtf8("おわる"));
    return image;
}

// The play window at its design size during a game: one object in each lane at
// different heights, the last one under the catcher.
QImage playWindow(const PictureSet& set)
{
    QImage image = window(kPlayWindow, set.scale);
    QPainter painter(&image);
    drawInLogicalPixels(painter, set.scale);
    painter.fillRect(QRect(QPoint(0, 0), kPlayWindow), kPlayWindowGrey);
    painter.drawImage(kPlayfieldBox, set.playfield);
    constexpr std::array<int, 6> kTops{40, 120, 210, 300, 390, 505};
    for (int lane = 0; lane < 6; ++lane)
        painter.drawImage(QRect(64 + 64 * lane, kTops[static_cast<std::size_t>(lane)], kSlot, kSlot),
            set.sprites[static_cast<std::size_t>(lane)]);
    painter.drawImage(kCatcherBox, set.catcher);
    return image;
}

QImage marked(const QImage& picture, int scale, const QRect& visible, const auto& covered)
{
    QImage copy = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&copy);
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
    for (const QRect& box : covered)
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::magenta, 1, Qt::DotLine));
    painter.drawRect(visible.adjusted(0, 0, -1, -1));
    return copy;
}

// One page of the sheet: pictures laid out in rows, each under its caption.
class Page {
public:
    explicit Page(QSize size)
        : image_(size, QImage::Format_RGB32)
    {
        image_.fill(kSheet);
        painter_.begin(&image_);
    }

    // Places `picture` at the cursor, `zoom` times enlarged pixel for pixel.
    void put(const QImage& picture, const QString& text, int zoom = 1)
    {
        const QSize size = picture.size() * zoom;
        caption(painter_, QPoint(x_, y_), text);
        painter_.drawImage(QRect(QPoint(x_, y_ + kCaptionHeight), size), picture);
        x_ += std::max(size.width(), 120) + kGap;
        rowHeight_ = std::max(rowHeight_, kCaptionHeight + size.height());
    }

    void newRow()
    {
        x_ = kGap;
        y_ += rowHeight_ + kGap;
        rowHeight_ = 0;
    }

    bool save(const QString& path)
    {
        painter_.end();
        return image_.save(path);
    }

private:
    QImage image_;
    QPainter painter_;
    int x_ = kGap;
    int y_ = kGap;
    int rowHeight_ = 0;
};

// A sprite as a drop slot shows it: squeezed to a square over the playfield.
QImage inSlot(const PictureSet& set, int kind)
{
    const int side = kSlot * set.scale;
    const QImage ground
        = set.playfield.scaled(kPlayfieldBox.size() * set.scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage slot
        = ground.copy(QRect(QPoint(94, 204) * set.scale, QSize(side, side))).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&slot);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, side, side), set.sprites[static_cast<std::size_t>(kind)]);
    return slot;
}

QImage onGround(const QImage& picture, const QColor& ground)
{
    QImage result(picture.size(), QImage::Format_RGB32);
    result.fill(ground);
    QPainter painter(&result);
    painter.drawImage(0, 0, picture);
    return result;
}

QString named(const QString& path, const char* page)
{
    const QFileInfo info(path);
    return info.path() + '/' + info.completeBaseName() + page + info.suffix();
}

} // namespace

bool ContactSheet::write(const QString& folder, const QString& path)
{
    const PictureSet single(folder, 1);
    const PictureSet doubled(folder, 2);
    bool ok = true;

    // The windows as a player sees them at scale 1, then the whole pictures with the
    // label boxes (red) and the design-size client area (magenta) marked.
    Page windows(QSize(1660, 1180));
    windows.put(titleWindow(single), "Form1 at scale 1");
    windows.put(gameOverWindow(single), "Form3");
    windows.put(playWindow(single), "Form2");
    windows.newRow();
    windows.put(marked(single.title, 1, TitlePicture::kVisible, TitlePicture::kCovered), "title picture");
    windows.put(marked(single.gameOver, 1, GameOverPicture::kVisible, GameOverPicture::kCovered), "game-over picture");
    windows.put(single.playfield, "playfield");
    windows.put(single.catcher, "catcher");
    ok = windows.save(path) && ok;

    // The same at scale 2, from the @2x pictures.
    Page windows2(QSize(2290, 1960));
    windows2.put(titleWindow(doubled), "Form1 at scale 2");
    windows2.put(gameOverWindow(doubled), "Form3 at scale 2");
    windows2.newRow();
    windows2.put(playWindow(doubled), "Form2 at scale 2");
    windows2.put(doubled.catcher, "catcher@2x");
    ok = windows2.save(named(path, "-2x.")) && ok;

    Page pictures2(QSize(2590, 1060));
    pictures2.put(marked(doubled.title, 2, TitlePicture::kVisible, TitlePicture::kCovered), "title@2x");
    pictures2.put(marked(doubled.gameOver, 2, GameOverPicture::kVisible, GameOverPicture::kCovered), "gameover@2x");
    pictures2.put(doubled.playfield, "playfield@2x");
    ok = pictures2.save(named(path, "-2x-pictures.")) && ok;

    // Close-up: each sprite at its own size (scale 1 enlarged twice, pixel for pixel,
    // beside the @2x picture at its own pixels), then in a drop slot over the
    // playfield (49 x 49 enlarged twice beside 98 x 98), then at player size; the
    // catcher likewise; and the icons on a light and a dark ground.
    Page sprites(QSize(1920, 1120));
    for (int kind = 0; kind < 6; ++kind) {
        const QString name = QString::fromLatin1(SpritePictures::kSprites[static_cast<std::size_t>(kind)].name);
        sprites.put(onGround(single.sprites[static_cast<std::size_t>(kind)], kPlayWindowGrey), name + " 1x, x2", 2);
        sprites.put(onGround(doubled.sprites[static_cast<std::size_t>(kind)], kPlayWindowGrey), "@2x");
    }
    sprites.newRow();
    for (int kind = 0; kind < 6; ++kind) {
        sprites.put(inSlot(single, kind), "slot 1x, x2", 2);
        sprites.put(inSlot(doubled, kind), "slot @2x");
    }
    sprites.newRow();
    for (int kind = 0; kind < 6; ++kind)
        sprites.put(inSlot(single, kind), "slot 1x");
    const QImage catcher1 = single.catcher.scaled(kCatcherBox.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage catcher2
        = doubled.catcher.scaled(kCatcherBox.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    sprites.put(catcher1, "car 1x, x2", 2);
    sprites.put(catcher2, "car @2x");
    sprites.put(catcher1, "car 1x");
    sprites.newRow();
    for (const QColor& ground : {QColor(240, 240, 240), QColor(40, 40, 48)}) {
        for (int size : IconSet::kSizes) {
            const QString file = QString("%1/%2%3%4")
                                     .arg(PictureFiles::kIconFolder, PictureFiles::kIconPrefix)
                                     .arg(size)
                                     .arg(PictureFiles::kIconSuffix);
            sprites.put(onGround(load(folder, file), ground), QString("icon %1").arg(size));
        }
        sprites.newRow();
    }
    ok = sprites.save(named(path, "-sprites.")) && ok;
    return ok;
}
