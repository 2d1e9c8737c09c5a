// The program's own start, as app/main.cpp does it, offscreen: prints "painted" as
// soon as the title window's first paint is done, then ends. Timed from outside by
// startup_bench, the same way as qt_floor.
#include "FirstPaint.h"

#include "platform/ClockSeededRandom.h"
#include "platform/Program.h"
#include "platform/ToolkitTranslation.h"
#include "screens/Form1.h"
#include "screens/Forms.h"

#include <QApplication>

int main()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char name[] = "kuwantera";
    int argc = 1;
    char* args[] = {name, nullptr};
    QApplication application(argc, args);
    const platform::ToolkitTranslation translation(QLocale::system());

    platform::Program program;
    platform::ClockSeededRandom random;
    screens::Forms forms(random);
    FirstPaint firstPaint([&forms](QWidget* window) { return window == forms.form1.get(); },
                          [] { platform::Program::end(); });
    application.installEventFilter(&firstPaint);
    forms.start();
    return program.run();
}
