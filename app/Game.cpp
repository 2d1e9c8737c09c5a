// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Game.h"

#include "ToolkitSetUp.h"

#include "platform/DisplaySession.h"

#include <QLocale>
#include <QString>

namespace app {

Game::Game()
    : arguments_(platform::DisplaySession::fromEnvironment().platformPlugin())
    , application_(arguments_.count(), arguments_.values())
    , translation_(QLocale::system())
    , random_()
    , forms_(random_)
{
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    // The desktop entry's id lets the desktop match the windows to the menu entry.
    QApplication::setDesktopFileName(QStringLiteral(KUWANTERA_APP_ID));
    setUpToolkit();
}

int Game::run()
{
    forms_.start();
    return program_.run();
}

} // namespace app
