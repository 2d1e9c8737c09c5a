// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Answers the program's modal dialogs as a player would: each scripted answer is
// given to the next modal dialog that opens, from inside its own event loop. An
// answer that cannot be given (no such button, no text field) is reported with
// qCritical, which the GUI tests count as a failure.
class DialogDriver {
public:
    using Answer = std::function<void(QWidget* dialog)>;

    DialogDriver();

    void then(Answer answer) { answers_.push_back(std::move(answer)); }

    // Answers for the message box and the input box.
    static Answer yes();
    static Answer no();
    static Answer type(const QString& text); // then OK
    static Answer cancel();

    int answered() const { return answered_; }
    bool allAnswered() const { return answers_.empty(); }

private:
    void poll();

    QTimer poller_;
    std::deque<Answer> answers_;
    QPointer<QWidget> last_;
    int answered_ = 0;
};
