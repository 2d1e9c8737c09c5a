// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

class QWidget;

namespace platform {

// Asks a running screen reader to say `message` now, whatever has the focus, on
// behalf of `source`; with no screen reader it costs nothing. Qt learned to ask this
// in 6.8: before it, a screen reader learns of a label's new caption only as its
// name, when it next reads the label.
void announce(QWidget& source, const std::u16string& message);

} // namespace platform
