// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// The game's side of the speech service's protocol, against a service of the test's
// own on a socket named in SPEECHD_ADDRESS: the settings first, then each message as
// SPEAK and its text block, one command at a time; a lost service is found again.
#include "speech/SpeechDispatcher.h"
#include "speech/Speech.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Answers as speech-dispatcher does, each answer a moment late, and notes what it
// was sent and whether a command came before the last one's answer.
class Service {
public:
    explicit Service(const QString& path)
    {
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        EXPECT_TRUE(server_.listen(path)) << server_.errorString().toStdString();
        QObject::connect(&server_, &QLocalServer::newConnection, [this] {
            client_ = server_.nextPendingConnection();
            ++connections;
            QObject::connect(client_, &QLocalSocket::readyRead, client_, [this] { read(); });
        });
    }

    void hangUp() { client_->disconnectFromServer(); }

    QStringList received; // commands, and each text block as one entry
    int connections = 0;
    bool overlapped = false;
    bool refuseSpeak = false;

private:
    void read()
    {
        buffer_ += client_->readAll();
        for (qsizetype end = buffer_.indexOf("\r\n"); end >= 0; end = buffer_.indexOf("\r\n")) {
            const QByteArray line = buffer_.left(end);
            buffer_.remove(0, end + 2);
            if (inText_) {
                if (line != ".") {
                    text_ += QString::fromUtf8(line);
                    continue;
                }
                inText_ = false;
                received << text_;
                text_.clear();
                answer("225-1\r\n225 OK MESSAGE QUEUED\r\n");
                continue;
            }
            received << QString::fromUtf8(line);
            const bool speak = line == "SPEAK";
            inText_ = speak && !refuseSpeak;
            answer(!speak ? "208 OK\r\n" : refuseSpeak ? "301 ERR REFUSED\r\n" : "230 OK RECEIVING DATA\r\n");
        }
    }

    void answer(const QByteArray& answer)
    {
        overlapped = overlapped || owing_;
        owing_ = true;
        QPointer<QLocalSocket> client = client_;
        QTimer::singleShot(20, client_, [this, client, answer] {
            owing_ = false;
            if (client != nullptr)
                client->write(answer);
        });
    }

    QLocalServer server_;
    QLocalSocket* client_ = nullptr;
    QByteArray buffer_;
    bool inText_ = false;
    bool owing_ = false;
    QString text_;
};

const QStringList kSettings{QStringLiteral("SET self CLIENT_NAME user:kuwantera:main"),
    QStringLiteral("SET self PRIORITY message"), QStringLiteral("SET self LANGUAGE ja")};

class SpeechDispatcher : public ::testing::Test {
protected:
    SpeechDispatcher() { qputenv("SPEECHD_ADDRESS", "unix_socket:" + path_.toLocal8Bit()); }

    QTemporaryDir folder_;
    QString path_ = folder_.filePath(QStringLiteral("speechd.sock"));
};

TEST_F(SpeechDispatcher, SendsTheSettingsThenEachMessageOneCommandAtATime)
{
    Service service(path_);
    speech::SpeechDispatcher client("ja");
    client.open();
    client.say(QStringLiteral("得点 4"));
    client.say(QStringLiteral(".5\nline"));
    const QStringList expected = kSettings
        + QStringList{
            QStringLiteral("SPEAK"), QStringLiteral("得点 4"), QStringLiteral("SPEAK"), QStringLiteral("..5 line")};
    EXPECT_TRUE(QTest::qWaitFor([&] { return service.received.size() == expected.size(); }, 5000));
    EXPECT_EQ(service.received, expected);
    EXPECT_FALSE(service.overlapped) << "a command went before the answer to the one before";
}

TEST_F(SpeechDispatcher, SendsNoTextForASpeakTheServiceRefused)
{
    Service service(path_);
    service.refuseSpeak = true;
    speech::SpeechDispatcher client("ja");
    client.open();
    client.say(QStringLiteral("得点 4"));
    client.say(QStringLiteral("得点 5"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return service.received.size() == kSettings.size() + 2; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(service.received, (kSettings + QStringList{QStringLiteral("SPEAK"), QStringLiteral("SPEAK")}));
}

TEST_F(SpeechDispatcher, FindsAServiceThatStartedOrCameBackForItsNextMessage)
{
    speech::SpeechDispatcher client("ja");
    client.open();
    client.say(QStringLiteral("not heard: no service yet"));
    Service service(path_);
    client.say(QStringLiteral("得点 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.received.endsWith(QStringLiteral("得点 1")); }, 5000));

    service.hangUp();
    QTest::qWait(100);
    service.received.clear();
    client.say(QStringLiteral("得点 2"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return service.received.endsWith(QStringLiteral("得点 2")); }, 5000));
    EXPECT_EQ(service.connections, 2);
    EXPECT_EQ(service.received, (kSettings + QStringList{QStringLiteral("SPEAK"), QStringLiteral("得点 2")}));
}

// A blind player who asked for sound cannot see that there is none: the notice waits
// for a service and comes once, before the first tick's words.
TEST_F(SpeechDispatcher, SaysOnceThatThereIsNoSoundEvenWhenTheServiceComesLate)
{
    speech::Speech speech(speech::Language::English);
    speech.open();
    speech.soundMissing();
    Service service(path_);
    core::PlayState state;
    state.score = 1;
    speech.ticked(state, {3, 0, core::Landing::Caught});
    speech.ticked(state, {3, 0, core::Landing::Falling});
    state.score = 2;
    speech.ticked(state, {3, 0, core::Landing::Caught});
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.received.endsWith(QStringLiteral("Score 2")); }, 5000));
    EXPECT_EQ(service.received.mid(kSettings.size()),
        (QStringList{QStringLiteral("SPEAK"), QStringLiteral("No sound: SDL 2 is not installed"),
            QStringLiteral("SPEAK"), QStringLiteral("Score 1"), QStringLiteral("SPEAK"), QStringLiteral("Score 2")}));
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // No real speech service is started for the test's messages.
    qputenv("PATH", "");
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
