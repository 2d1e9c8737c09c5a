// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Game.h"

#include "platform/DisplaySession.h"

#include <QLocale>
#include <QString>

namespace app {

Game::Game()
    : plugin_(platform::DisplaySession::fromEnvironment().platformPlugin())
    , args_([this] {
        std::vector<char*> args{name_.data()};
        if (plugin_) {
            args.push_back(platformOption_.data());
            args.push_back(plugin_->data());
        }
        argc_ = static_cast<int>(args.size());
        args.push_back(nullptr);
        return args;
    }())
    , application_(argc_, args_.data())
    , translation_(QLocale::system())
    , random_()
    , forms_(random_)
{
    QApplication::setApplicationName(QString::fromStdString(name_));
    // The desktop entry's id lets the desktop match the windows to the menu entry.
    QApplication::setDesktopFileName(QStringLiteral(KUWANTERA_APP_ID));
}

int Game::run()
{
    forms_.start();
    return program_.run();
}

} // namespace app
