#include "DialogDriver.h"

#include "tests/support/DialogButtons.h"

#include <QApplication>
#include <QLineEdit>

DialogDriver::DialogDriver()
{
    poller_.setInterval(5);
    QObject::connect(&poller_, &QTimer::timeout, [this] { poll(); });
    poller_.start();
}

DialogDriver::~DialogDriver() = default;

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
    return [](QWidget* dialog) { pressDialogButton(dialog, QDialogButtonBox::Yes); };
}

DialogDriver::Answer DialogDriver::no()
{
    return [](QWidget* dialog) { pressDialogButton(dialog, QDialogButtonBox::No); };
}

DialogDriver::Answer DialogDriver::type(const QString& text)
{
    return [text](QWidget* dialog) {
        QLineEdit* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
        pressDialogButton(dialog, QDialogButtonBox::Ok);
    };
}

DialogDriver::Answer DialogDriver::cancel()
{
    return [](QWidget* dialog) { pressDialogButton(dialog, QDialogButtonBox::Cancel); };
}
