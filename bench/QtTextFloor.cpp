// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Qt's floor for a window of Japanese text: the least a Qt Widgets program does to
// show what the title window shows first. A bare window of the title window's size
// holding one QLabel of bold Japanese text in the stand-in face, so its first paint
// also opens and renders the Japanese font file. Prints "painted" after that paint,
// then quits.
#include "FirstPaint.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main()
{
    // Offscreen unless the caller names a platform (xcb on an Xvfb display).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    char name[] = "qt_text_floor";
    int argc = 1;
    char* args[] = {name, nullptr};
    QApplication application(argc, args);

    QWidget window;
    window.resize(446, 357); // the title window's client size, in pixels
    QLabel title(QStringLiteral("クワンテラ"), &window);
    QFont font(QStringLiteral("IPAPGothic"), 36, QFont::Bold);
    title.setFont(font);
    title.move(32, 176); // where the title window's title stands
    FirstPaint firstPaint([&window](QWidget* painted) { return painted == &window; }, [] { QApplication::quit(); });
    application.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}
