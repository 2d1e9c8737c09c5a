// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace platform {

// A game window or label as screen readers see it: Qt's own interface, but visible
// and showing from the moment it is made until it is hidden itself. A label is named
// by what it shows, as Qt's own label is.
//
// Qt tells screen readers that a window or control appeared only as "showing", never
// as "visible". One that looked at a window before it was first shown (Orca does
// while the play window asks for the name, Orca running first) kept it and its
// labels invisible for good, and its review of the window found nothing. A game
// window is only ever made to be shown at once, so it is reported as shown from the
// start.
class ShownAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
};

} // namespace platform
