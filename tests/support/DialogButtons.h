// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>

// Clicks one of a modal dialog's standard buttons, as a player's mouse would.
// Returns false when the dialog has no such button.
inline bool pressDialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    const auto boxes = dialog->findChildren<QDialogButtonBox*>();
    for (QDialogButtonBox* box : boxes) {
        if (QAbstractButton* button = box->button(which)) {
            button->click();
            return true;
        }
    }
    return false;
}
