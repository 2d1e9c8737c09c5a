// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "GameFixture.h"

#include "platform/ImageBox.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/Timer.h"
#include "tests/support/Falls.h"

#include <QWindow>

#include <string>

namespace {

constexpr int kTicksToCatch = 31; // from top -600 to 7150, the first catchable top

bool anyVisible(std::initializer_list<QWidget*> windows)
{
    for (QWidget* window : windows)
        if (window && window->isVisible())
            return true;
    return false;
}

} // namespace

using GameFlow = GameFixture;

TEST_F(GameFlow, NoAtTheFirstQuestionEndsTheProgramBeforeAnyOtherWindowOpens)
{
    forms.start();
    dialogs.then(DialogDriver::no());
    clickTitle();

    EXPECT_TRUE(platform::Program::ended());
    EXPECT_EQ(title()->answer, 7);
    EXPECT_EQ(play(), nullptr);
    EXPECT_EQ(gameOver(), nullptr);
    EXPECT_FALSE(title()->isVisible());
}

TEST_F(GameFlow, YesAndANameOpenTheActivePlayWindowWithItsStartingLabels)
{
    screens::Form2* form = startGame(QStringLiteral("たろう"), {2, 1});

    ASSERT_NE(form, nullptr);
    EXPECT_EQ(title()->answer, 6);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_TRUE(title()->isVisible()) << "the title window stays open behind";
    EXPECT_EQ(form->Label6->caption(), u"たろう");
    EXPECT_EQ(form->Label4->caption(), u"\uFF10");
    EXPECT_EQ(form->Label2->caption(), u"1");
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_EQ(form->Timer1->interval(), 100);
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(form->state.lane, 2);
    EXPECT_EQ(form->state.kind, 1);
}

TEST_F(GameFlow, EachBoxBelongsToTheWindowThatAsksAndOpensOverIt)
{
    struct Seen {
        QWidget* parent = nullptr;
        QWindow* transientFor = nullptr;
        QPoint centre;
        bool parentVisible = true;
    };
    Seen question;
    Seen nameEntry;
    const auto look = [](Seen& seen, const DialogDriver::Answer& answer) {
        return [&seen, answer](QWidget* dialog) {
            seen = {dialog->parentWidget(), dialog->windowHandle()->transientParent(), dialog->geometry().center(),
                dialog->parentWidget() && dialog->parentWidget()->isVisible()};
            answer(dialog);
        };
    };
    forms.start();
    random.addPicks({0, 0});
    dialogs.then(look(question, DialogDriver::yes()));
    dialogs.then(look(nameEntry, DialogDriver::type(QStringLiteral("p"))));
    clickTitle();
    ASSERT_NE(play(), nullptr);

    EXPECT_EQ(question.parent, title());
    EXPECT_EQ(question.transientFor, title()->windowHandle());
    EXPECT_TRUE(title()->geometry().contains(question.centre));
    // Asked from the play window's load event, before that window first shows.
    EXPECT_EQ(nameEntry.parent, play());
    EXPECT_FALSE(nameEntry.parentVisible);
    EXPECT_EQ(nameEntry.transientFor, play()->windowHandle());
    EXPECT_TRUE(play()->geometry().contains(nameEntry.centre));
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(GameFlow, ACancelledNameEntryLeavesTheNameEmptyAndStartsTheGameAllTheSame)
{
    random.addPicks({0, 0});
    forms.start();
    dialogs.then(DialogDriver::yes());
    dialogs.then(DialogDriver::cancel());
    clickTitle();

    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(play()->Label6->caption(), u"");
    EXPECT_TRUE(play()->Timer1->enabled());
}

TEST_F(GameFlow, NoTickRunsWhileTheNameEntryIsOpen)
{
    random.addPicks({3, 0});
    forms.start();
    dialogs.then(DialogDriver::yes());
    dialogs.then([](QWidget* dialog) {
        QTest::qWait(350); // several 100 ms periods with the event loop running
        DialogDriver::type(QStringLiteral("x"))(dialog);
    });
    clickTitle();

    ASSERT_NE(play(), nullptr);
    for (platform::ImageBox* slot : play()->fruit) {
        EXPECT_EQ(slot->top(), -600);
        EXPECT_TRUE(slot->picture().isNull());
    }
}

TEST_F(GameFlow, ArrowKeysMoveTheCatcherOneKeyStepWhateverTheShiftState)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0});

    key(Qt::Key_Left);
    EXPECT_EQ(form->car->left(), 3370);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(form->car->left(), 3590);
    key(Qt::Key_Up);
    key(Qt::Key_Down);
    key(Qt::Key_A);
    EXPECT_EQ(form->car->left(), 3590);
    EXPECT_EQ(form->state.car.left, 3590);
}

TEST_F(GameFlow, EachTickMovesTheFallingSlotAndShowsTheSpriteBanksPictureInIt)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {2, 1});

    ticks(1);
    platform::ImageBox* slot = form->fruit[2];
    EXPECT_EQ(slot->top(), -350);
    EXPECT_EQ(slot->left(), 2880);
    EXPECT_TRUE(slot->shown());
    EXPECT_TRUE(slot->picture().sharesPixelsWith(form->furutu1[1]->picture()));
    for (int lane : {0, 1, 3, 4, 5}) {
        EXPECT_TRUE(form->fruit[lane]->picture().isNull()) << "lane " << lane;
        EXPECT_EQ(form->fruit[lane]->top(), -600) << "lane " << lane;
    }
    ticks(1);
    EXPECT_EQ(slot->top(), -100);
}

TEST_F(GameFlow, ACaughtFruitScoresAndACaughtAnimalAtOneEndsTheGame)
{
    // An apple and then a gorilla, both in lane 3 over the catcher's start.
    screens::Form2* form = startGame(QStringLiteral("p"), {3, 0, 3, 3, 1, 4});

    ticks(kTicksToCatch);
    EXPECT_EQ(form->Label4->caption(), u"1");
    EXPECT_FALSE(form->fruit[3]->shown());
    EXPECT_EQ(form->fruit[3]->top(), -600);
    EXPECT_EQ(gameOver(), nullptr);

    ticks(kTicksToCatch);
    EXPECT_EQ(form->Label4->caption(), u"-2");
    EXPECT_FALSE(form->Timer1->enabled());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_TRUE(gameOver()->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(gameOver()));
    EXPECT_TRUE(form->fruit[1]->picture().isNull()) << "the object picked last is never shown";
}

TEST_F(GameFlow, TheThirdMissedFruitShowsTheGameOverWindowInFrontOfTheFrozenPlayWindow)
{
    // Lane 0 lies outside the catcher's reach from its start; a rhinoceros miss in
    // between does not count.
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0, 0, 4, 0, 1, 0, 2, 5, 5});

    ticks(kTicksToMiss);
    EXPECT_EQ(form->fruit[0]->left(), 690) << "lane 0 starts again at 690";
    ticks(kTicksToMiss * 3 - 1);
    EXPECT_EQ(gameOver(), nullptr);
    EXPECT_EQ(form->state.drops, 2);
    ticks(1);

    ASSERT_NE(gameOver(), nullptr);
    EXPECT_TRUE(hasKeyboard(gameOver()));
    EXPECT_TRUE(gameOver()->Command2->hasFocus());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_EQ(form->Label4->caption(), u"\uFF10");
    EXPECT_EQ(form->Label2->caption(), u"1");

    const core::PlayState frozen = form->state;
    QTest::qWait(250);
    EXPECT_EQ(form->state.fruit[5].top, frozen.fruit[5].top);
    EXPECT_EQ(form->state.lane, frozen.lane);
}

TEST_F(GameFlow, TheEndButtonClosesEveryWindowAndEndsTheProgram)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0});
    ticks(kTicksToMiss * 3);
    ASSERT_NE(gameOver(), nullptr);

    QTest::mouseClick(gameOver()->Command2, Qt::LeftButton);

    EXPECT_TRUE(platform::Program::ended());
    EXPECT_FALSE(anyVisible({title(), form, gameOver()}));
}

TEST_F(GameFlow, ReturnOnTheFocusedEndButtonEndsTheProgramAsAClickDoes)
{
    startGame(QStringLiteral("p"), {0, 0});
    ticks(kTicksToMiss * 3);
    ASSERT_NE(gameOver(), nullptr);
    ASSERT_TRUE(hasKeyboard(gameOver()));
    ASSERT_EQ(QApplication::focusWidget(), gameOver()->Command2);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_TRUE(platform::Program::ended());
}

TEST_F(GameFlow, ASecondYesDuringAGameBringsThePlayWindowBackWithoutANewGame)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {3, 0, 2, 2});
    ticks(kTicksToCatch + 3);
    const core::PlayState before = form->state;

    dialogs.then(DialogDriver::yes());
    clickTitle();

    EXPECT_EQ(play(), form);
    EXPECT_EQ(dialogs.answered(), 3) << "no second name entry";
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(form->state.score, before.score);
    EXPECT_EQ(form->state.lane, before.lane);
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_TRUE(form->Timer1->enabled());
}

TEST_F(GameFlow, ASecondYesAfterTheGameEndedShowsTheFinishedGameAndStartsNothing)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0});
    ticks(kTicksToMiss * 3);
    ASSERT_TRUE(form->state.gameOver);

    dialogs.then(DialogDriver::yes());
    clickTitle();

    EXPECT_EQ(play(), form);
    EXPECT_EQ(dialogs.answered(), 3);
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
}

TEST_F(GameFlow, NoDuringAGameEndsTheProgramWithoutTheGameOverWindow)
{
    startGame(QStringLiteral("p"), {0, 0});
    dialogs.then(DialogDriver::no());
    clickTitle();

    EXPECT_TRUE(platform::Program::ended());
    EXPECT_EQ(gameOver(), nullptr);
    EXPECT_FALSE(anyVisible({title(), play()}));
}

TEST_F(GameFlow, APlayWindowClosedThroughItsFrameStartsAFreshGameWhenShownAgain)
{
    screens::Form2* first = startGame(QStringLiteral("first"), {3, 0, 1, 1, 4, 2});
    ticks(kTicksToCatch);
    ASSERT_EQ(first->state.score, 1);

    first->close();
    settle();
    EXPECT_EQ(play(), nullptr);
    EXPECT_FALSE(platform::Program::ended());
    EXPECT_TRUE(title()->isVisible());

    dialogs.then(DialogDriver::yes());
    dialogs.then(DialogDriver::type(QStringLiteral("second")));
    clickTitle();

    screens::Form2* second = play();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->state.score, 0);
    EXPECT_EQ(second->state.drops, 0);
    EXPECT_EQ(second->Label4->caption(), u"\uFF10");
    EXPECT_EQ(second->Label6->caption(), u"second");
    EXPECT_EQ(second->car->left(), 3480);
    EXPECT_EQ(random.seeds, 2);
    EXPECT_EQ(second->state.lane, 4);
}

TEST_F(GameFlow, AGameOverWindowClosedThroughItsFrameLeavesTheOthersAndTheGameStaysOver)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0});
    ticks(kTicksToMiss * 3);
    ASSERT_NE(gameOver(), nullptr);

    gameOver()->close();
    settle();

    EXPECT_EQ(gameOver(), nullptr);
    EXPECT_FALSE(platform::Program::ended());
    EXPECT_TRUE(title()->isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->Timer1->enabled());
}

TEST_F(GameFlow, TheTimerDrivesTheGameOnItsOwn)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {1, 2});
    QTest::qWait(450); // about four 100 ms ticks
    EXPECT_GT(form->fruit[1]->top(), -600);
    EXPECT_TRUE(form->fruit[1]->picture().sharesPixelsWith(form->furutu1[2]->picture()));
}

// A game that ends while a second start question is open, or before it is asked:
// after Yes the game-over window stands in front of the play window, kept above it
// as a box over its owner, with the keyboard on おわる.
class SecondYes : public GameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SecondYes, LeavesTheGameOverWindowInFrontOfThePlayWindowWithTheKeyboard)
{
    const bool endsWhileAsked = GetParam();
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0});
    form->Timer1->setEnabled(false);
    if (!endsWhileAsked)
        ticks(kTicksToMiss * 3);
    dialogs.then([this, endsWhileAsked](QWidget* question) {
        if (endsWhileAsked)
            ticks(kTicksToMiss * 3);
        DialogDriver::yes()(question);
    });
    clickTitle();

    ASSERT_NE(gameOver(), nullptr);
    EXPECT_EQ(gameOver()->windowHandle()->transientParent(), form->windowHandle());
    EXPECT_TRUE(hasKeyboard(gameOver()));
    EXPECT_EQ(QApplication::focusWidget(), gameOver()->Command2);
    EXPECT_TRUE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(GameOver, SecondYes, ::testing::Bool(),
    [](const auto& info) { return std::string(info.param ? "EndedWhileAsked" : "EndedBeforeAsked"); });
