#pragma once

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

// Clicks one of a modal dialog's standard buttons, as a player's mouse would.
inline void pressDialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    const auto boxes = dialog->findChildren<QDialogButtonBox*>();
    for (QDialogButtonBox* box : boxes) {
        if (QAbstractButton* button = box->button(which)) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "the dialog has no such button";
}
