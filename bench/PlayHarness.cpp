// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "PlayHarness.h"

#include "platform/Timer.h"
#include "screens/Form1.h"
#include "screens/Form2.h"

namespace {

constexpr int kHeldScore = 100'000; // no threshold of the level table
constexpr int kTopInterval = 30;    // ms

} // namespace

screens::Form2* PlayHarness::startGame(const QString& name)
{
    player_.then(DialogDriver::yes());
    player_.then(DialogDriver::type(name));
    forms.start();
    forms.form1.get()->Label1_Click();
    return play();
}

screens::Form2* PlayHarness::play() const
{
    return forms.form2.get();
}

void PlayHarness::holdTopLevel(std::function<void()> beforeTick)
{
    screens::Form2* form = play();
    form->state.score = kHeldScore;
    form->state.tickInterval = kTopInterval;
    form->state.levelText = u"MAX";
    form->Timer1->setInterval(kTopInterval);
    form->Timer1->onTick = [form, beforeTick = std::move(beforeTick)] {
        if (beforeTick)
            beforeTick();
        form->state.drops = 0;
        form->Timer1_Timer();
    };
}
