// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

// The names of the files `make pictures` writes into assets/: each picture at the
// size the windows draw it at scale 1, and under Qt's "@2x" name at twice the pixels.
namespace PictureFiles {

constexpr const char* kTitle = "title.gif";
constexpr const char* kTitleDoubled = "title@2x.png";
constexpr const char* kGameOver = "gameover.gif";
constexpr const char* kGameOverDoubled = "gameover@2x.png";
constexpr const char* kCatcher = "catcher.jpg";
constexpr const char* kCatcherDoubled = "catcher@2x.jpg";
constexpr const char* kPlayfield = "playfield.jpg";
constexpr const char* kPlayfieldDoubled = "playfield@2x.jpg";
// A sprite is "<name>.gif" and "<name>@2x.png".
constexpr const char* kSpriteSuffix = ".gif";
constexpr const char* kSpriteDoubledSuffix = "@2x.png";
// The icons, in a folder of their own: "icons/icon-<size>.png".
constexpr const char* kIconFolder = "icons";
constexpr const char* kIconPrefix = "icon-";
constexpr const char* kIconSuffix = ".png";

} // namespace PictureFiles
