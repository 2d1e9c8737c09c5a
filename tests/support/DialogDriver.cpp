// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "DialogDriver.h"

#include "DialogButtons.h"

#include <QApplication>
#include <QLineEdit>
#include <QtGlobal>

namespace {

constexpr int kPollMs = 5;

DialogDriver::Answer press(QDialogButtonBox::StandardButton which, const char* name)
{
    return [which, name](QWidget* dialog) {
        if (!pressDialogButton(dialog, which))
            qCritical("DialogDriver: the dialog has no %s button", name);
    };
}

} // namespace

DialogDriver::DialogDriver()
{
    poller_.setInterval(kPollMs);
    QObject::connect(&poller_, &QTimer::timeout, [this] { poll(); });
    poller_.start();
}

void DialogDriver::poll()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == last_ || answers_.empty() || !dialog->isVisible())
        return;
    last_ = dialog;
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    ++answered_;
    answer(dialog);
}

DialogDriver::Answer DialogDriver::yes()
{
    return press(QDialogButtonBox::Yes, "Yes");
}

DialogDriver::Answer DialogDriver::no()
{
    return press(QDialogButtonBox::No, "No");
}

DialogDriver::Answer DialogDriver::type(const QString& text)
{
    return [text](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        if (edit == nullptr) {
            qCritical("DialogDriver: the dialog has no text field");
            return;
        }
        edit->setText(text);
        press(QDialogButtonBox::Ok, "OK")(dialog);
    };
}

DialogDriver::Answer DialogDriver::cancel()
{
    return press(QDialogButtonBox::Cancel, "Cancel");
}
