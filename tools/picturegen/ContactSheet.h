#pragma once

#include <QImage>
#include <QString>

// Review pages that show the written pictures as a player sees them: the title and
// game-over windows with their labels and button over the pictures, the play window
// with sprites falling at 49 x 49 and the catcher at 77 x 23, and enlargements.
class ContactSheet {
public:
    // Reads the ten pictures back from `pictureFolder` (as the program decodes them)
    // and writes `path` and a sprite close-up beside it ("-sprites" before the suffix).
    static bool write(const QString& pictureFolder, const QString& path);
};
