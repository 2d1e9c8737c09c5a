// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ScreenlessFit.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace platform {

ScreenlessFit::ScreenlessFit(QWidget& box)
    : QObject(&box)
    , box_(box)
{
    box.installEventFilter(this);
}

bool ScreenlessFit::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Resize && box_.screen()->availableGeometry().isEmpty()) {
        const QSize least = box_.layout()->totalMinimumSize();
        if (box_.width() < least.width() || box_.height() < least.height())
            box_.setFixedSize(box_.size().expandedTo(least));
    }
    return false;
}

} // namespace platform
