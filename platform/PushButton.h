// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Handler.h"

#include "core/TwipRect.h"

#include <QPushButton>

#include <string>

namespace platform {

class Window;

// A standard push button in the toolkit's default font and colours. It takes the
// keyboard focus; a click, Space or Return while it has the focus presses it.
class PushButton : public QPushButton {
public:
    PushButton(Window& owner, core::TwipRect place, const std::u16string& caption);

    Handler onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
