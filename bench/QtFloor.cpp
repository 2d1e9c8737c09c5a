// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Qt's floor: the least a Qt Widgets program does to show a window. One empty
// window; prints "painted" after its first paint, then quits and prints its peak
// resident memory and what its resident memory holds.
#include "FirstPaint.h"
#include "ProcessFigures.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main()
{
    // Offscreen unless the caller names a platform (xcb on an Xvfb display).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    char name[] = "qt_floor";
    int argc = 1;
    char* args[] = {name, nullptr};
    QApplication application(argc, args);

    QWidget window;
    window.resize(686, 578); // the play window's client size, in pixels
    FirstPaint firstPaint([&window](QWidget* painted) { return painted == &window; }, [] { QApplication::quit(); });
    application.installEventFilter(&firstPaint);
    window.show();
    const int status = QApplication::exec();
    std::printf("peak_kib %ld\n", ProcessFigures::peakResidentKiB());
    for (const auto& [kind, kib] : ProcessFigures::residentByKind())
        std::printf("kind_kib %ld %s\n", kib, kind.c_str());
    return status;
}
