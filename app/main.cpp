// The game's entry point: opens the title window and runs until the program is
// ended or its last window has been closed. It takes no command line.
#include "app/AppIcon.h"
#include "platform/ClockSeededRandom.h"
#include "platform/Program.h"
#include "screens/Forms.h"

#include <QApplication>

int main()
{
    // Nothing on the command line reaches Qt, so no option changes what the game does.
    char name[] = "kuwantera";
    int argc = 1;
    char* args[] = {name, nullptr};
    QApplication application(argc, args);
    QApplication::setApplicationName(QStringLiteral("kuwantera"));
    // The desktop entry's id lets the desktop match the windows to the menu entry.
    QApplication::setDesktopFileName(QStringLiteral(KUWANTERA_APP_ID));
    QApplication::setWindowIcon(app::AppIcon::icon());

    platform::Program program;
    platform::ClockSeededRandom random;
    screens::Forms forms(random);
    forms.start();
    return program.run();
}
