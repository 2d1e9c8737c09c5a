// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Qt's floor for a window of Japanese text: the least a Qt Widgets program does to
// show what the title window shows first. A bare window of the title window's size
// holding one QLabel of bold Japanese text in the stand-in face, so its first paint
// also opens and renders the Japanese font file. Prints "painted" after that paint,
// then quits.
#include "FloorProgram.h"

#include <QFont>
#include <QLabel>

int main()
{
    return runFloorProgram(
        "qt_text_floor",
        [](QWidget& window) {
            window.resize(446, 357); // the title window's client size, in pixels
            auto* title = new QLabel(QStringLiteral("クワンテラ"), &window);
            title->setFont(QFont(QStringLiteral("IPAPGothic"), 36, QFont::Bold));
            title->move(32, 176); // where the title window's title stands
        },
        [] {});
}
