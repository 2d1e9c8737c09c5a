// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "speech/Language.h"

class QWidget;

namespace screens {

enum class WindowRole { Title, Play, GameOver };

// Gives a window the name a screen reader says for it, what it is, and a description
// of how to go on, in `language`. The caption on its frame stays the design's.
void nameForScreenReaders(QWidget& window, WindowRole role, speech::Language language);

} // namespace screens
