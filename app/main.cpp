// The game's entry point: opens the title window and runs until the program is
// ended or its last window has been closed. It takes no command line.
#include "app/AppIcon.h"
#include "platform/ClockSeededRandom.h"
#include "platform/DisplaySession.h"
#include "platform/Program.h"
#include "platform/ToolkitTranslation.h"
#include "screens/Forms.h"

#include <QApplication>

#include <optional>
#include <string>
#include <vector>

int main()
{
    // Nothing on the command line reaches Qt, so no option changes what the game does;
    // only the window system the session offers is chosen here.
    char name[] = "kuwantera";
    char platformOption[] = "-platform";
    std::optional<std::string> plugin = platform::DisplaySession::fromEnvironment().platformPlugin();
    std::vector<char*> args{name};
    if (plugin) {
        args.push_back(platformOption);
        args.push_back(plugin->data());
    }
    int argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    QApplication application(argc, args.data());
    QApplication::setApplicationName(QStringLiteral("kuwantera"));
    // The desktop entry's id lets the desktop match the windows to the menu entry.
    QApplication::setDesktopFileName(QStringLiteral(KUWANTERA_APP_ID));
    QApplication::setWindowIcon(app::AppIcon::icon());
    // The boxes' standard buttons in the desktop's language.
    const platform::ToolkitTranslation translation(QLocale::system());

    platform::Program program;
    platform::ClockSeededRandom random;
    screens::Forms forms(random);
    forms.start();
    return program.run();
}
