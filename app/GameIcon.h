// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

namespace app {

// Gives every window of the program the game's icon, in every size of the icon
// files, once the first window has been painted: decoding them is left off the way
// to the title window, and a window system reads a window's icon only to show it in
// frames and task bars.
class GameIcon : public QObject {
public:
    GameIcon();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool given_ = false;
};

} // namespace app
