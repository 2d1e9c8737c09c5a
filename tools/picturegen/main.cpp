// Writes the game's ten pictures from the Fluent Emoji 3D figures and our own drawing.
// Usage: picturegen <emoji-folder> <output-folder> [contact-sheet.png]
#include "CatcherPicture.h"
#include "ColourQuantiser.h"
#include "CompositeFigures.h"
#include "ContactSheet.h"
#include "EmojiLibrary.h"
#include "GameOverPicture.h"
#include "GifWriter.h"
#include "JpegWriter.h"
#include "PlayfieldPicture.h"
#include "SpritePictures.h"
#include "TitlePicture.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kJpegQuality = 92;

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <emoji-folder> <output-folder> [contact-sheet.png]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const EmojiLibrary emoji(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);
    const CompositeFigures figures(emoji);
    const SpritePictures sprites(figures);

    bool ok = true;
    for (int kind = 0; kind < static_cast<int>(SpritePictures::kSprites.size()); ++kind) {
        const char* file = SpritePictures::kSprites[static_cast<std::size_t>(kind)].file;
        ok = GifWriter::write(sprites.encoded(kind), out + '/' + file) && ok;
    }
    // Dithered: the collages' glossy gradients would band in 256 flat colours.
    const IndexedImage title = ColourQuantiser::quantise(TitlePicture::paint(figures), true);
    ok = GifWriter::write(title, out + "/title.gif") && ok;
    const IndexedImage gameOver = ColourQuantiser::quantise(GameOverPicture::paint(figures), true);
    ok = GifWriter::write(gameOver, out + "/gameover.gif") && ok;
    ok = JpegWriter::write(CatcherPicture::paint(), out + "/catcher.jpg", kJpegQuality) && ok;
    ok = JpegWriter::write(PlayfieldPicture::paint(), out + "/playfield.jpg", kJpegQuality) && ok;
    if (ok && argc > 3)
        ok = ContactSheet::write(out, QString::fromLocal8Bit(argv[3]));
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
