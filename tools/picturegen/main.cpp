// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Writes the game's ten pictures, each at scale 1 and at twice the pixels, and the
// application icon, from the Fluent Emoji 3D figures and our own drawing.
// Usage: picturegen [--keep-figures <folder>] <emoji-folder> <output-folder> [contact-sheet.png]
// --keep-figures copies each figure read into <folder> (how `make figures` picks them).
#include "CatcherPicture.h"
#include "Collage.h"
#include "ColourQuantiser.h"
#include "CompositeFigures.h"
#include "ContactSheet.h"
#include "EmojiLibrary.h"
#include "GameOverPicture.h"
#include "GifWriter.h"
#include "IconSet.h"
#include "JpegWriter.h"
#include "PictureFiles.h"
#include "PlayfieldPicture.h"
#include "PngWriter.h"
#include "SpritePictures.h"
#include "TitlePicture.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kJpegQuality = 92;
constexpr int kSingle = 1;
constexpr int kDoubled = 2;

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments();
    QString keepFolder;
    if (args.size() > 2 && args[1] == QLatin1String("--keep-figures")) {
        keepFolder = args[2];
        args.remove(1, 2);
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s [--keep-figures <folder>] <emoji-folder> <output-folder> [contact-sheet.png]\n",
            argv[0]);
        return EXIT_FAILURE;
    }
    const EmojiLibrary emoji(args[1], keepFolder);
    const QString out = args[2] + '/';
    const CompositeFigures figures(emoji);
    const SpritePictures sprites(figures);

    bool ok = true;
    // Sprites: GIF at scale 1 as the windows have always drawn them; PNG with soft
    // alpha at twice the pixels, where a GIF's one transparent index would give the
    // figures a stair-stepped outline.
    for (int kind = 0; kind < static_cast<int>(SpritePictures::kSprites.size()); ++kind) {
        const QString name = QString::fromLatin1(SpritePictures::kSprites[static_cast<std::size_t>(kind)].name);
        ok = GifWriter::write(sprites.encoded(kind), out + name + PictureFiles::kSpriteSuffix) && ok;
        ok = PngWriter::write(sprites.doubled(kind), out + name + PictureFiles::kSpriteDoubledSuffix) && ok;
    }

    // The collages: dithered to 256 colours, or their glossy gradients would band. At
    // twice the pixels they are palette PNGs: as crisp as the GIFs and, deflated,
    // smaller than a GIF or a JPEG of the same detail.
    for (int scale : {kSingle, kDoubled}) {
        const IndexedImage title = ColourQuantiser::quantise(TitlePicture::paint(figures, scale), true);
        const IndexedImage gameOver = ColourQuantiser::quantise(GameOverPicture::paint(figures, scale), true);
        if (scale == kSingle) {
            ok = GifWriter::write(title, out + PictureFiles::kTitle) && ok;
            ok = GifWriter::write(gameOver, out + PictureFiles::kGameOver) && ok;
        } else {
            ok = PngWriter::writeIndexed(title, out + PictureFiles::kTitleDoubled) && ok;
            ok = PngWriter::writeIndexed(gameOver, out + PictureFiles::kGameOverDoubled) && ok;
        }
    }

    if (Collage::figuresCut() > 0)
        ok = false;

    // The catcher and the playfield are JPEGs at both sizes: soft clouds and plain
    // shapes that a JPEG keeps small; at twice the pixels they state twice the density.
    ok = JpegWriter::write(CatcherPicture::paint(kSingle), out + PictureFiles::kCatcher, kJpegQuality) && ok;
    ok = JpegWriter::write(PlayfieldPicture::paint(kSingle), out + PictureFiles::kPlayfield, kJpegQuality) && ok;
    ok = JpegWriter::write(CatcherPicture::paint(kDoubled), out + PictureFiles::kCatcherDoubled, kJpegQuality,
             JpegWriter::Chroma::Half, JpegWriter::kDotsPerInch * kDoubled)
        && ok;
    ok = JpegWriter::write(PlayfieldPicture::paint(kDoubled), out + PictureFiles::kPlayfieldDoubled, kJpegQuality,
             JpegWriter::Chroma::Half, JpegWriter::kDotsPerInch * kDoubled)
        && ok;

    QDir(out).mkpath(PictureFiles::kIconFolder);
    for (int size : IconSet::kSizes) {
        const QString file = QString("%1/%2%3%4")
                                 .arg(PictureFiles::kIconFolder, PictureFiles::kIconPrefix)
                                 .arg(size)
                                 .arg(PictureFiles::kIconSuffix);
        ok = PngWriter::write(IconSet::paint(figures, size), out + file) && ok;
    }

    if (ok && args.size() > 3)
        ok = ContactSheet::write(out, args[3]);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
