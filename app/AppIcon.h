#pragma once

#include <QIcon>
#include <QImage>

#include <array>

namespace app {

// The game's icon: the apple sprite, centred on a transparent square. Made from the
// embedded picture, so the windows' icon and the icon files in the menu are the same.
class AppIcon {
public:
    // The hicolor theme's sizes that ship as files, in pixels.
    static constexpr std::array<int, 6> kSizes{16, 32, 48, 64, 128, 256};

    // The icon at `size` × `size` pixels, ARGB32. Same pixels on every call.
    static QImage render(int size);

    // Every size of kSizes in one icon, for the windows' frames.
    static QIcon icon();
};

} // namespace app
