// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace platform {

// Keeps a box showing while every monitor output is off. Qt then stands in a screen
// with no area, and a message box fits itself within its screen's width: with no
// width Qt never maps it, and a box that is not mapped blocks no window, so each
// further start opened another unseen box. Such a box takes its layout's size.
class ScreenlessFit : public QObject {
public:
    explicit ScreenlessFit(QWidget& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& box_;
};

} // namespace platform
