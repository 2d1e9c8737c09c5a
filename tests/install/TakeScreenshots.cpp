// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Screenshots of the game's windows and dialogs for the README, made offscreen: a
// scripted game with a fixed player name and fixed picks, so every run shows the same
// scene. Writes title.png, start-question.png, name-entry.png, play.png and
// game-over.png into the directory given as the only argument.
#include "platform/Label.h"
#include "platform/LabelStyle.h"
#include "platform/Program.h"
#include "platform/Timer.h"
#include "screens/Form1.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "screens/Forms.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/ScriptedRandom.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QTest>

#include <cstdint>
#include <cstdio>

namespace {

constexpr std::int16_t kLeftArrow = 37; // virtual-key code
constexpr int kMaxTicksPerObject = 60;  // more than any fall from the top to the bottom

QString outputDirectory;
bool allSaved = true;

void save(QWidget* window, const char* name)
{
    const QString file = QDir(outputDirectory).filePath(QString::fromLatin1(name));
    if (!window || !window->grab().save(file, "PNG")) {
        std::fprintf(stderr, "take_screenshots: cannot write %s\n", qPrintable(file));
        allSaved = false;
        return;
    }
    std::printf("%s\n", qPrintable(file));
}

// Ticks the game until the score changes or the game ends.
void tickUntilScoreChanges(screens::Form2& play)
{
    const int score = play.state.score;
    for (int i = 0; i < kMaxTicksPerObject && play.state.score == score && !play.state.gameOver; ++i)
        play.Timer1_Timer();
}

void moveLeft(screens::Form2& play, int steps)
{
    for (int i = 0; i < steps; ++i)
        play.form_keydown(kLeftArrow, 0);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::useStandInBehindDefaultFont();
    if (argc != 2) {
        std::fprintf(stderr, "usage: take_screenshots <output directory>\n");
        return 2;
    }
    outputDirectory = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outputDirectory);

    platform::Program program;
    // Pairs of lane and kind: the first object, then one after each catch.
    ScriptedRandom random;
    random.addPicks({3, 0, // an apple above the catcher
        3, 2,              // a pear, the same
        1, 1,              // a banana, two lanes to the left
        1, 3,              // a gorilla in the banana's lane
        1, 4,              // a rhinoceros: below zero, the game ends
        0, 0});
    screens::Forms forms(random);

    // The player: grabs each dialog as it opens, then answers it.
    DialogDriver player;
    player.then([](QWidget* dialog) {
        save(dialog, "start-question.png");
        DialogDriver::yes()(dialog);
    });
    player.then([](QWidget* dialog) {
        qobject_cast<QInputDialog*>(dialog)->setTextValue(QStringLiteral("たろう"));
        save(dialog, "name-entry.png");
        DialogDriver::type(QStringLiteral("たろう"))(dialog);
    });

    forms.start();
    screens::Form1* title = forms.form1.get();
    save(title, "title.png");
    QTest::mouseClick(title->Label1, Qt::LeftButton);

    screens::Form2* play = forms.form2.get();
    if (!play) {
        std::fprintf(stderr, "take_screenshots: the play window did not open\n");
        return 1;
    }
    // Ticks come from here alone, so the scene never depends on the clock.
    play->Timer1->setEnabled(false);
    tickUntilScoreChanges(*play); // the apple
    tickUntilScoreChanges(*play); // the pear
    for (int tick = 0; tick < 18; ++tick)
        play->Timer1_Timer();
    moveLeft(*play, 8);
    save(play, "play.png");

    moveLeft(*play, 7);           // under the banana's lane
    tickUntilScoreChanges(*play); // the banana
    tickUntilScoreChanges(*play); // the gorilla
    tickUntilScoreChanges(*play); // the rhinoceros
    save(forms.form3.get(), "game-over.png");

    platform::Program::end();
    return allSaved && player.allAnswered() ? 0 : 1;
}
