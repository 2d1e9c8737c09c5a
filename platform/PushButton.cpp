// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "PushButton.h"

#include "Program.h"
#include "Twips.h"
#include "Window.h"

#include <QKeyEvent>
#include <QString>

namespace platform {

PushButton::PushButton(Window& owner, core::TwipRect place, const std::u16string& caption)
    : QPushButton(QString::fromStdU16String(caption), &owner)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setGeometry(toPixels(place));
    connect(this, &QPushButton::clicked, this, [this] { Program::dispatch(onClick); });
    // Push buttons are drawn over every label and image box.
    raise();
    show();
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    // Return presses a focused button as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace platform
