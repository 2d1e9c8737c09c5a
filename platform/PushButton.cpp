// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "PushButton.h"

#include "Program.h"
#include "Twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QString>

namespace platform {

PushButton::PushButton(QWidget& owner, core::TwipRect place, const std::u16string& caption)
    : QPushButton(QString::fromStdU16String(caption), &owner)
{
    setGeometry(toPixels(place));
    connect(this, &QPushButton::clicked, this, [this] { Program::dispatch(onClick); });
    // Push buttons are drawn over every label and image box.
    raise();
    show();
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    // Qt lets Return press only an auto-default button, and that one is drawn as the
    // window's default button, tinted, once it has the focus: a plain button takes
    // Return here, as Space.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::focusInEvent(QFocusEvent* event)
{
    // The style draws the focus frame only in a window marked as steered from the
    // keyboard, which Qt marks after a Tab alone (and Qt 6.11 unmarks on any other
    // focus change): marked here, after Qt's own change, the player sees from the
    // start that Return presses the button.
    if (event->reason() == Qt::ActiveWindowFocusReason)
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
    QPushButton::focusInEvent(event);
}

} // namespace platform
