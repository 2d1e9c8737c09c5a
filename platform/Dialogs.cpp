// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Dialogs.h"

#include "Program.h"
#include "Window.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMargins>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Without a window manager nothing activates a new dialog: do it once its loop runs,
// so keyboard answers reach it.
void activateWhenShown(QDialog& dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    QMetaObject::invokeMethod(
        &dialog,
        [&dialog] {
            dialog.raise();
            dialog.activateWindow();
        },
        Qt::QueuedConnection);
}

// The box's parent: the asking window with a native window of its own, so the box
// can be marked transient for it even before that window first shows.
QWidget* parentFor(Window* owner)
{
    if (owner == nullptr)
        return nullptr;
    if (!owner->testAttribute(Qt::WA_WState_Created))
        owner->winId();
    return owner;
}

// On Wayland Qt draws the title bar itself: the title at 14 px in the program's
// font, centred over the box and cut short of the three buttons at the right. Qt
// sizes a box for its contents, not its title, so the bar cut "Welcome" and
// "名前入力"; widen the button row (a message box fixes its own size from its
// layout whenever shown) until the whole title fits between the buttons and as
// much room on the left. Under X the window manager draws the bar, and the box
// stays as it is.
void keepTitleWhole(QDialog& box)
{
    constexpr int kTitlePx = 14;
    constexpr int kFramePx = 3; // the bar's border beside the box, each side
    // From the bar's right edge to where the title is cut: an 8 px margin, three
    // 18 px buttons 5 px apart, and 5 px before the title.
    constexpr int kButtonsPx = 8 + 3 * 18 + 2 * 5 + 5;
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        return;
    box.sizeHint(); // an input dialog builds its layout only when first measured
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (buttons == nullptr || box.layout() == nullptr)
        return;
    // The bar's first paint centres the title by its width in the program's font,
    // then draws it at 14 px: a title that grew leans right by the difference.
    QFont font = QGuiApplication::font();
    const qreal centredPx = QFontMetricsF(font).horizontalAdvance(box.windowTitle());
    font.setPixelSize(kTitlePx);
    const qreal drawnPx = QFontMetricsF(font).horizontalAdvance(box.windowTitle());
    const auto titlePx = static_cast<int>(std::ceil(drawnPx + std::max(drawnPx - centredPx, qreal(0))));
    const QMargins margins = box.layout()->contentsMargins();
    buttons->setMinimumWidth(titlePx + 2 * (kButtonsPx - kFramePx) - margins.left() - margins.right());
}

int askYesNo(const std::u16string& prompt, const std::u16string& title, Window* owner)
{
    // On the heap: a box owned by a window goes when that window is destroyed.
    QPointer<QMessageBox> box = new QMessageBox(parentFor(owner));
    const auto deleteBox = qScopeGuard([&box] { delete box.data(); });
    box->setWindowTitle(QString::fromStdU16String(title));
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdU16String(prompt));
    box->setIcon(QMessageBox::NoIcon);
    QPushButton* yes = box->addButton(QMessageBox::Yes);
    box->addButton(QMessageBox::No);
    box->setDefaultButton(yes);
    keepTitleWhole(*box);
    activateWhenShown(*box);
    box->exec();
    // The program's end hides the box with no button clicked: that answers No.
    return box && box->clickedButton() == yes ? kYes : kNo;
}

std::u16string askText(const std::u16string& prompt, const std::u16string& title, Window* owner)
{
    QPointer<QInputDialog> dialog = new QInputDialog(parentFor(owner));
    const auto deleteDialog = qScopeGuard([&dialog] { delete dialog.data(); });
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(QString::fromStdU16String(title));
    dialog->setLabelText(QString::fromStdU16String(prompt));
    dialog->setTextValue(QString());
    if (auto* label = dialog->findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // The name is taken as typed, however long.
    if (auto* edit = dialog->findChild<QLineEdit*>())
        edit->setMaxLength(std::numeric_limits<int>::max());
    keepTitleWhole(*dialog);
    activateWhenShown(*dialog);
    // The program's end hides the box unaccepted: that answers the empty text.
    if (dialog->exec() != QDialog::Accepted || !dialog)
        return {};
    return dialog->textValue().toStdU16String();
}

} // namespace

// A box is the program's own doing, so none opens once the program has ended.
int msgBox(const std::u16string& prompt, const std::u16string& title, Window* owner)
{
    int answer = kNo;
    Program::dispatch([&] { answer = askYesNo(prompt, title, owner); });
    return answer;
}

std::u16string inputBox(const std::u16string& prompt, const std::u16string& title, Window* owner)
{
    std::u16string text;
    Program::dispatch([&] { text = askText(prompt, title, owner); });
    return text;
}

} // namespace platform
