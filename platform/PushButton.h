// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Program.h"

#include "core/TwipRect.h"

#include <QPushButton>

#include <string>

namespace platform {

// A standard push button in the toolkit's default font and colours. It takes the
// keyboard focus; a click, Space or Return while it has the focus presses it. Given
// the keyboard with its window, it shows so at once, as after a Tab.
class PushButton : public QPushButton {
public:
    PushButton(QWidget& owner, core::TwipRect place, const std::u16string& caption);

    // The click event.
    Handler onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace platform
