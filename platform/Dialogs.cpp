// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Dialogs.h"

#include "Program.h"
#include "ScreenlessFit.h"
#include "Window.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QScopeGuard>
#include <QString>
#include <QTimer>
#include <QWindow>

#include <limits>

namespace platform {

namespace {

// Whoever draws the title bar (Qt itself under a Wayland compositor that leaves it
// to the client, the window manager on X: KWin) centres the title between the bar's
// buttons and cuts it there, and a box sized for its contents alone loses its
// title: the box is made wide enough for its title at half the bar's height,
// between room for three buttons as wide as the bar is tall on either side. Without
// a title bar the box keeps its natural width. True once the title bar is known.
bool keepTitleWhole(QDialog& box)
{
    const QMargins frame = box.windowHandle()->frameMargins();
    if (frame.top() <= 0)
        return false;
    QFont font = box.font();
    font.setPixelSize(frame.top() / 2);
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 2 * 3 * frame.top();
    if (width <= box.width())
        return true;
    // A message box sizes itself again from its layout: widen its button row.
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
        buttons->setMinimumWidth(buttons->width() + width - box.width());
    box.setMinimumWidth(width);
    return true;
}

// How often, and how long, a new box looks for the title bar a window manager draws.
constexpr int kTitleBarLookMs = 50;
constexpr int kTitleBarLooks = 40;

// A new box titled `title`, on the heap: a box owned by a window goes when that
// window is destroyed. Its owner gets a native window of its own, so the box can be
// marked transient for it even before that window first shows. Qt activates a modal
// box as it shows it, with or without a window manager.
template <class Box> QPointer<Box> newBox(Window* owner, const std::u16string& title)
{
    if (owner != nullptr)
        owner->winId();
    QPointer<Box> box = new Box(owner);
    box->setWindowTitle(QString::fromStdU16String(title));
    box->setWindowModality(Qt::ApplicationModal);
    new ScreenlessFit(*box);
    // A window manager frames the box some time after it shows, and Qt tells no one
    // when the frame is announced: the box looks for its title bar as it first shows,
    // whenever it moves or is activated, and every 50 ms of its first 2 s, as KWin
    // frames a box where Qt put it and may activate it before its frame is known.
    box->winId();
    const auto fitTitle = [dialog = box.data()] { keepTitleWhole(*dialog); };
    QObject::connect(box->windowHandle(), &QWindow::xChanged, box, fitTitle);
    QObject::connect(box->windowHandle(), &QWindow::yChanged, box, fitTitle);
    QObject::connect(box->windowHandle(), &QWindow::activeChanged, box, fitTitle);
    QMetaObject::invokeMethod(box.data(), fitTitle, Qt::QueuedConnection);
    auto* look = new QTimer(box);
    QObject::connect(look, &QTimer::timeout, box, [dialog = box.data(), look, looks = kTitleBarLooks]() mutable {
        if (keepTitleWhole(*dialog) || --looks == 0)
            look->stop();
    });
    look->start(kTitleBarLookMs);
    return box;
}

} // namespace

// A box is the program's own doing, so none opens once the program has ended.
int msgBox(const std::u16string& prompt, const std::u16string& title, Window* owner)
{
    if (Program::ended())
        return kNo;
    QPointer<QMessageBox> box = newBox<QMessageBox>(owner, title);
    const auto deleteBox = qScopeGuard([&box] { delete box.data(); });
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdU16String(prompt));
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    // The program's end hides the box with no button clicked: that answers No.
    return box->exec() == QMessageBox::Yes ? kYes : kNo;
}

std::u16string inputBox(const std::u16string& prompt, const std::u16string& title, Window* owner)
{
    if (Program::ended())
        return {};
    QPointer<QInputDialog> dialog = newBox<QInputDialog>(owner, title);
    const auto deleteDialog = qScopeGuard([&dialog] { delete dialog.data(); });
    dialog->setInputMode(QInputDialog::TextInput); // makes the line edit found below
    dialog->setLabelText(QString::fromStdU16String(prompt));
    if (auto* label = dialog->findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // The name is taken as typed, however long.
    if (auto* edit = dialog->findChild<QLineEdit*>())
        edit->setMaxLength(std::numeric_limits<int>::max());
    // The program's end hides the box unaccepted: that answers the empty text.
    if (dialog->exec() != QDialog::Accepted || !dialog)
        return {};
    return dialog->textValue().toStdU16String();
}

} // namespace platform
