// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

namespace app {

// What every window of the program shares of the toolkit, set up once after the
// application exists and before the first window: the Japanese stand-in behind the
// toolkit's default font (the boxes' and the button's Japanese then come from the
// face the labels use, not from a second font file). Qt's own texts in the desktop's language come with the
// game (`Game`), which keeps their translation for the program's life.
void setUpToolkit();

} // namespace app
