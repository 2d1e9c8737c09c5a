// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Forms.h"

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"

namespace screens {

void Forms::start()
{
    form1.show(*this);
}

} // namespace screens
