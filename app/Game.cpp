#include "Game.h"

#include "platform/DisplaySession.h"

#include <QIcon>
#include <QLocale>
#include <QSize>
#include <QString>

namespace app {

namespace {

// The icon files of every size the desktop's hicolor theme is given, drawn from the
// full-size art; each is read only when a window system asks for that size.
QIcon gameIcon()
{
    QIcon icon;
    for (int size : {KUWANTERA_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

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
    QApplication::setWindowIcon(gameIcon());
}

int Game::run()
{
    forms_.start();
    return program_.run();
}

} // namespace app
