// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Forms.h"

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"

namespace screens {

Forms::Forms(core::RandomSource& random)
    : random(random)
    , form1([this] { return new Form1(form2); })
    , form2([this] { return new Form2(form3, this->random, sound); })
{
}

void Forms::start()
{
    form1.show();
}

} // namespace screens
