// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Forms.h"

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "WindowNames.h"

#include <QLocale>

namespace screens {

namespace {

template <typename Form> Form* named(Form* form, WindowRole role)
{
    nameForScreenReaders(*form, role, speech::languageOf(QLocale::system()));
    return form;
}

} // namespace

Forms::Forms(core::RandomSource& random)
    : random(random)
    , form1([this] { return named(new Form1(form2), WindowRole::Title); })
    , form2([this] { return named(new Form2(form3, this->random, sound, speech), WindowRole::Play); })
    , form3([] { return named(new Form3, WindowRole::GameOver); })
{
}

void Forms::start()
{
    form1.show();
}

} // namespace screens
