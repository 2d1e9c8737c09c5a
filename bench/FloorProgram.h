// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
#pragma once

#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

// What every floor program does: Qt on the platform QT_QPA_PLATFORM names (offscreen
// when none, xcb on an Xvfb display), one bare window that `build` fills, "painted"
// printed after its first paint, then quit. `afterExec` runs while the application
// still exists, so what it reads of the process is what the window left.
template <class Build, class AfterExec> int runFloorProgram(const char* programName, Build build, AfterExec afterExec)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QByteArray name(programName);
    int argc = 1;
    char* args[] = {name.data(), nullptr};
    QApplication application(argc, args);

    QWidget window;
    build(window);
    FirstPaint firstPaint([&window](QWidget* painted) { return painted == &window; }, [] { QApplication::quit(); });
    application.installEventFilter(&firstPaint);
    window.show();
    const int status = QApplication::exec();
    afterExec();
    return status;
}
