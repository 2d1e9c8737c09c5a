// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

// Review pages that show the written pictures as a player sees them: the title and
// game-over windows with their labels and button over the pictures, the play window
// with sprites falling at 49 x 49 and the catcher at 77 x 23, at scale 1 and at
// scale 2; the whole pictures; close-ups of the sprites, the catcher and the icons.
class ContactSheet {
public:
    // Reads the pictures back from `pictureFolder` (as the program decodes them) and
    // writes `path` and beside it the pages "-2x", "-2x-pictures" and "-sprites".
    static bool write(const QString& pictureFolder, const QString& path);
};
