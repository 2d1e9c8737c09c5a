// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameIcon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QTimer>

namespace app {

namespace {

// The icon files drawn from the full-size art, one a size of the desktop's hicolor
// theme.
QIcon gameIcon()
{
    QIcon icon;
    for (int size : {KUWANTERA_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

GameIcon::GameIcon()
{
    qApp->installEventFilter(this);
}

bool GameIcon::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (!given_ && event->type() == QEvent::Paint) {
        given_ = true;
        qApp->removeEventFilter(this);
        // After the paint under way has reached the screen.
        QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(gameIcon()); });
    }
    return false;
}

} // namespace app
