#include "ContactSheet.h"

#include "GameOverPicture.h"
#include "TitlePicture.h"

#include <QFileInfo>
#include <QFont>
#include <QPainter>

#include <array>
#include <cstdio>

namespace {

constexpr QColor kSheet{60, 60, 60};
constexpr QColor kPlayWindowGrey{192, 192, 192};
constexpr std::array<const char*, 6> kSpriteFiles{"apple.gif", "banana.gif", "pear.gif",
                                                  "gorilla.gif", "rhinoceros.gif", "elephant.gif"};

QImage load(const QString& folder, const QString& file)
{
    QImage image(folder + '/' + file);
    if (image.isNull())
        std::fprintf(stderr, "cannot read back %s/%s\n", qPrintable(folder), qPrintable(file));
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void label(QPainter& painter, const QRect& box, const QColor& back, const QColor& text, const QString& caption,
           int pointSize)
{
    if (back.alpha() > 0)
        painter.fillRect(box, back);
    QFont font("IPAGothic");
    font.setPixelSize(pointSize * 4 / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
}

// The title window at its design size: the picture, then its three labels.
QImage titleWindow(const QImage& title)
{
    QImage window(TitlePicture::kVisible.size(), QImage::Format_RGB32);
    window.fill(QColor(0, 255, 255));
    QPainter painter(&window);
    painter.drawImage(0, 0, title);
    label(painter, TitlePicture::kCovered[0], Qt::white, QColor(0, 192, 0), QString::fromUtf8("クワンテラ"), 36);
    label(painter, TitlePicture::kCovered[1], Qt::white, QColor(0, 192, 0),
          QString::fromUtf8("↑クリックしてください↑"), 14);
    label(painter, TitlePicture::kCovered[2], Qt::black, Qt::yellow, QString::fromUtf8("＠Velkaro presents"), 9);
    return window;
}

// The game-over window at its design size: the picture, the red text, the button.
QImage gameOverWindow(const QImage& gameOver)
{
    QImage window(GameOverPicture::kVisible.size(), QImage::Format_RGB32);
    QPainter painter(&window);
    painter.drawImage(0, 0, gameOver);
    label(painter, GameOverPicture::kCovered[0], Qt::transparent, Qt::red, "GAME OVER", 36);
    painter.fillRect(GameOverPicture::kCovered[1], QColor(225, 225, 225));
    painter.setPen(Qt::black);
    painter.setFont(QFont("IPAGothic", 9));
    painter.drawRect(GameOverPicture::kCovered[1].adjusted(0, 0, -1, -1));
    painter.drawText(GameOverPicture::kCovered[1], Qt::AlignCenter, QString::fromUtf8("おわる"));
    return window;
}

// The play window at its design size (686 x 578 pixels) during a game.
QImage playWindow(const QString& folder)
{
    QImage window(686, 578, QImage::Format_RGB32);
    window.fill(kPlayWindowGrey);
    QPainter painter(&window);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, 497, 580), load(folder, "playfield.jpg"));
    // One object in each lane, at different heights; the last one under the catcher.
    constexpr std::array<int, 6> kTops{40, 120, 210, 300, 390, 505};
    for (int lane = 0; lane < 6; ++lane)
        painter.drawImage(QRect(64 + 64 * lane, kTops[static_cast<std::size_t>(lane)], 49, 49),
                          load(folder, kSpriteFiles[static_cast<std::size_t>(lane)]));
    painter.drawImage(QRect(232, 520, 77, 23), load(folder, "catcher.jpg"));
    return window;
}

QImage marked(const QImage& picture, const QRect& visible, const auto& covered)
{
    QImage copy = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&copy);
    painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
    for (const QRect& box : covered)
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::magenta, 1, Qt::DotLine));
    painter.drawRect(visible.adjusted(0, 0, -1, -1));
    return copy;
}

} // namespace

bool ContactSheet::write(const QString& folder, const QString& path)
{
    const QImage title = load(folder, "title.gif");
    const QImage gameOver = load(folder, "gameover.gif");

    QImage sheet(1640, 1030, QImage::Format_RGB32);
    sheet.fill(kSheet);
    QPainter painter(&sheet);
    painter.drawImage(10, 10, titleWindow(title));
    painter.drawImage(470, 10, gameOverWindow(gameOver));
    painter.drawImage(940, 10, playWindow(folder));
    painter.drawImage(10, 610, marked(title, TitlePicture::kVisible, TitlePicture::kCovered));
    painter.drawImage(470, 610, marked(gameOver, GameOverPicture::kVisible, GameOverPicture::kCovered));
    painter.drawImage(940, 610, load(folder, "playfield.jpg"));
    painter.drawImage(1330, 610, load(folder, "catcher.jpg"));
    painter.end();

    // Close-up: each sprite at its own size on grey (twice enlarged), then at 49 x 49
    // over the playfield (three times enlarged and at its true size); the catcher at
    // 77 x 23 (three times enlarged and true size).
    constexpr int kColumn = 220;
    QImage closeUp(6 * kColumn, 640, QImage::Format_RGB32);
    closeUp.fill(kSheet);
    QPainter close(&closeUp);
    const QImage ground = load(folder, "playfield.jpg").scaled(497, 580).copy(90, 200, 57, 57);
    for (int k = 0; k < 6; ++k) {
        const QImage sprite = load(folder, kSpriteFiles[static_cast<std::size_t>(k)]);
        const int x = k * kColumn + 4;
        close.fillRect(QRect(x, 4, sprite.width() * 2 + 8, sprite.height() * 2 + 8), kPlayWindowGrey);
        close.drawImage(QRect(x + 4, 8, sprite.width() * 2, sprite.height() * 2), sprite);
        QImage slot = ground.convertToFormat(QImage::Format_RGB32);
        QPainter slotPainter(&slot);
        slotPainter.setRenderHint(QPainter::SmoothPixmapTransform);
        slotPainter.drawImage(QRect(4, 4, 49, 49), sprite);
        slotPainter.end();
        close.drawImage(QRect(x, 240, slot.width() * 3, slot.height() * 3), slot);
        close.drawImage(x, 420, slot);
    }
    const QImage catcher =
        load(folder, "catcher.jpg").scaled(77, 23, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    close.drawImage(QRect(4, 500, 77 * 3, 23 * 3), catcher);
    close.drawImage(260, 500, catcher);
    close.end();

    const QFileInfo info(path);
    const QString closePath = info.path() + '/' + info.completeBaseName() + "-sprites." + info.suffix();
    return sheet.save(path) && closeUp.save(closePath);
}
