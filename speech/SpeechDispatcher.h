// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <deque>
#include <memory>

class QSocketNotifier;

namespace speech {

// A client of the desktop's speech service, speech-dispatcher (the one Orca speaks
// through), in its own text protocol over its local socket. Nothing waits: a message
// is written to the socket and the service's answers are read as they come, one
// command at a time, on the event thread. Without a service, or with one that went
// away, messages are dropped and the next one tries to connect again.
class SpeechDispatcher {
public:
    // `languageCode`: ISO 639 code of the voice to ask for, such as "ja" or "en".
    explicit SpeechDispatcher(QByteArray languageCode);
    ~SpeechDispatcher();
    SpeechDispatcher(const SpeechDispatcher&) = delete;
    SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

    // Connects, starting the user's service first if none answers, as the desktop's
    // own clients do (at most once in a while).
    void open();

    // Queued behind what the service already speaks for this client, never cut off.
    // False when there is no service to queue it with: it is dropped.
    bool say(const QString& text);

private:
    bool connectToService();
    void close();
    void sendNext();
    void readAnswers();

    QByteArray languageCode_;
    int socket_ = -1;
    std::unique_ptr<QSocketNotifier> readable_;
    QByteArray received_;
    // Commands not yet sent: each goes once the one before has its final answer.
    std::deque<QByteArray> waiting_;
    bool answerPending_ = false;
    bool lastWasSpeak_ = false;
    QElapsedTimer sinceStarted_; // since the service was last started
};

} // namespace speech
