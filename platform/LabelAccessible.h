// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace platform {

class Label;

// What assistive technology reads of a label, as of Qt's own QLabel: static text
// whose name is the caption, read afresh each time so it is always the current one.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label);

    QString text(QAccessible::Text kind) const override;
};

} // namespace platform
