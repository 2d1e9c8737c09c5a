// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The program's own start, exactly as app/main.cpp does it: prints "painted" as soon
// as the title window's first paint is done, then ends. Timed from outside by
// startup_bench, the same way as qt_floor, on the platform QT_QPA_PLATFORM names.
// title_startup_sound starts it as `kuwantera --sound` does.
#include "FirstPaint.h"

#include "app/Game.h"
#include "platform/Program.h"

#include <QApplication>

int main()
{
#ifdef KUWANTERA_BENCH_SOUND
    app::Game game(app::Options::parse({"--sound"}));
#else
    app::Game game;
#endif
    // The title window is the only window at start: the first painted is it.
    FirstPaint firstPaint([](QWidget*) { return true; }, [] { platform::Program::end(); });
    qApp->installEventFilter(&firstPaint);
    return game.run();
}
