// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

// The proof that the game can be played by ear: the real program in play-by-ear mode,
// its sound captured with SDL's disk driver, and a player who gets nothing but those
// samples and answers with the arrow keys alone. Five games at once, each in a
// process of its own, in real time.

#include "ByEarPlayer.h"

#include "app/Game.h"
#include "app/Options.h"
#include "platform/Label.h"
#include "screens/Form1.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/Ear.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <vector>

namespace {

constexpr int kGames = 5;
constexpr int kGoal = 20;
constexpr int kGamesToReachIt = 4;
// A game to the goal lasts about two minutes; one that runs on past this is lost.
constexpr int kGameLimitMs = 6 * 60 * 1000;
constexpr char kPlayOneGame[] = "--play-one-game";

template <typename Form> Form* window()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<Form*>(widget); form != nullptr && form->isVisible())
            return form;
    return nullptr;
}

// One game from the title window: Return to start (what a blind player presses),
// Yes, a name, then the player alone until the score reaches the goal, the game ends
// or time runs out. The referee here reads the score from the play window; the
// player never does.
class HeardGame {
public:
    explicit HeardGame(const QString& stream)
        : stream_(stream)
    {
        dialogs_.then(DialogDriver::yes());
        dialogs_.then(DialogDriver::type(QStringLiteral("みみ")));
        poller_.callOnTimeout([this] { poll(); });
        poller_.start(5);
    }

    int bestScore() const { return bestScore_; }

private:
    void poll()
    {
        if (!started_) {
            auto* title = window<screens::Form1>();
            if (title != nullptr && QApplication::activeWindow() == title) {
                started_ = true;
                QTimer::singleShot(0, title, [title] { QTest::keyClick(title, Qt::Key_Return); });
            }
            return;
        }
        hear();
        auto* play = window<screens::Form2>();
        if (play == nullptr)
            return;
        bestScore_ = std::max(bestScore_, QString::fromStdU16String(play->Label4->caption()).toInt());
        if (bestScore_ >= kGoal || window<screens::Form3>() != nullptr || deadline_.hasExpired()) {
            poller_.stop();
            QCoreApplication::exit(0);
            return;
        }
        // Presses only count once the play window takes them.
        if (QApplication::activeWindow() != play)
            return;
        const int presses = player_.presses(ear_.object());
        for (int n = 0; n < std::abs(presses); ++n)
            QTest::keyClick(play, presses < 0 ? Qt::Key_Left : Qt::Key_Right);
    }

    // What the game has handed its sound device since the last look.
    void hear()
    {
        if (!stream_.isOpen() && !stream_.open(QIODevice::ReadOnly))
            return; // the stream opens after the title window's first paint
        const QByteArray bytes = stream_.read(stream_.bytesAvailable() / kFrameBytes * kFrameBytes);
        ear_.listen({reinterpret_cast<const float*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size()) / sizeof(float)});
    }

    static constexpr qint64 kFrameBytes = 2 * sizeof(float);
    QFile stream_;
    Ear ear_;
    ByEarPlayer player_;
    DialogDriver dialogs_;
    QTimer poller_;
    QDeadlineTimer deadline_{kGameLimitMs};
    bool started_ = false;
    int bestScore_ = 0;
};

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform reports every raise it cannot honour; noise here.
void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        defaultHandler(type, context, message);
}

int playOneGame(const QString& stream)
{
    defaultHandler = qInstallMessageHandler(filterMessages);
    app::Options options;
    options.sound = true;
    options.byEar = true;
    app::Game game(options);
    HeardGame heard(stream);
    game.run();
    std::cout << "score " << heard.bestScore() << std::endl;
    return 0;
}

TEST(PlayByEar, APlayerWhoOnlyHearsTheGameAndPressesArrowsReachesTwentyInFourGamesOfFive)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<std::unique_ptr<QProcess>> games;
    for (int n = 0; n < kGames; ++n) {
        auto& game = games.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        const QString stream = folder.filePath(QStringLiteral("game%1.f32").arg(n));
        environment.insert(QStringLiteral("SDL_DISKAUDIOFILE"), stream);
        game->setProcessEnvironment(environment);
        game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kPlayOneGame), stream});
    }
    int reached = 0;
    QStringList scores;
    for (auto& game : games) {
        ASSERT_TRUE(game->waitForFinished(kGameLimitMs + 60 * 1000));
        const QString output = QString::fromUtf8(game->readAllStandardOutput());
        const qsizetype at = output.lastIndexOf(QStringLiteral("score "));
        ASSERT_GE(at, 0) << output.toStdString();
        const int score = output.mid(at + 6).trimmed().toInt();
        scores << QString::number(score);
        reached += score >= kGoal ? 1 : 0;
    }
    std::cout << "Scores by ear: " << scores.join(QStringLiteral(", ")).toStdString() << std::endl;
    EXPECT_GE(reached, kGamesToReachIt) << scores.join(QStringLiteral(", ")).toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == kPlayOneGame)
        return playOneGame(QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
