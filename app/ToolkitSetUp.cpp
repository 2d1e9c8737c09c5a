// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ToolkitSetUp.h"

#include "platform/LabelStyle.h"

namespace app {

void setUpToolkit()
{
    platform::useStandInBehindDefaultFont();
}

} // namespace app
