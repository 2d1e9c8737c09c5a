#include "PlayHarness.h"

#include "platform/Timer.h"
#include "screens/Form1.h"
#include "screens/Form2.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr int kPollMs = 5;
constexpr int kHeldScore = 100'000;  // no threshold of the level table
constexpr int kTopInterval = 30;     // ms

} // namespace

PlayHarness::PlayHarness()
{
    answerer_.setInterval(kPollMs);
    QObject::connect(&answerer_, &QTimer::timeout, [this] { answer(); });
}

void PlayHarness::answer()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            yes->click();
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        input->setTextValue(name_);
        input->accept();
        answerer_.stop();
    }
}

screens::Form2* PlayHarness::startGame(const QString& name)
{
    name_ = name;
    forms.start();
    answerer_.start();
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
