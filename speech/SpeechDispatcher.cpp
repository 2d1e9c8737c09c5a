// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "SpeechDispatcher.h"

#include "ScreenReaderLog.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QtGlobal>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace speech {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
// The answer that asks for the text of a SPEAK.
constexpr int kReceivingData = 230;
// A service that will not start is not tried again for every message.
constexpr qint64 kStartAgainAfterMs = 10000;

// The protocol's text block: lines that begin with a dot get a second one, and a
// line holding a dot alone ends it.
QByteArray textBlock(const QString& text)
{
    QByteArray block = text.simplified().toUtf8();
    if (block.startsWith('.'))
        block.prepend('.');
    return block + kLineEnd + '.' + kLineEnd;
}

// The service's socket: SPEECHD_ADDRESS's where it names one, else the user's
// runtime folder's.
QString socketPath()
{
    const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
    if (address.startsWith(QLatin1String("unix_socket:")))
        return address.mid(static_cast<qsizetype>(std::strlen("unix_socket:")));
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QDir(runtime).filePath(QStringLiteral("speech-dispatcher/speechd.sock"));
}

} // namespace

SpeechDispatcher::SpeechDispatcher(QByteArray languageCode)
    : languageCode_(std::move(languageCode))
{
}

SpeechDispatcher::~SpeechDispatcher()
{
    close();
}

void SpeechDispatcher::open()
{
    if (connectToService() || (sinceStarted_.isValid() && !sinceStarted_.hasExpired(kStartAgainAfterMs)))
        return;
    sinceStarted_.start();
    // The service starts itself on the first client where the desktop does not run
    // it already; --spawn leaves a running one alone and returns once it listens.
    const QString path = socketPath();
    qCDebug(screenReaderLog) << "starting speech-dispatcher on" << path;
    QProcess service;
    service.setProgram(QStringLiteral("speech-dispatcher"));
    service.setArguments({QStringLiteral("--spawn"), QStringLiteral("--communication-method"),
        QStringLiteral("unix_socket"), QStringLiteral("--socket-path"), path});
    // What the game tells the sound server of its own stream is not the service's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name.startsWith(QLatin1String("PULSE_PROP_")) || name == QLatin1String("PULSE_LATENCY_MSEC"))
            environment.remove(name);
    service.setProcessEnvironment(environment);
    service.startDetached();
}

bool SpeechDispatcher::connectToService()
{
    if (socket_ >= 0)
        return true;
    const QByteArray path = QFile::encodeName(socketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A local socket connects at once or not at all.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        qCDebug(screenReaderLog) << "no speech-dispatcher on" << socketPath() << std::strerror(errno);
        ::close(fd);
        return false;
    }
    socket_ = fd;
    readable_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(readable_.get(), &QSocketNotifier::activated, readable_.get(), [this] { readAnswers(); });
    waiting_.assign({QByteArrayLiteral("SET self CLIENT_NAME user:kuwantera:main") + kLineEnd,
        // Spoken whole, after whatever the screen reader is saying, and never cut off by it.
        QByteArrayLiteral("SET self PRIORITY message") + kLineEnd,
        QByteArrayLiteral("SET self LANGUAGE ") + languageCode_ + kLineEnd});
    qCDebug(screenReaderLog) << "connected to speech-dispatcher";
    sendNext();
    return true;
}

void SpeechDispatcher::close()
{
    // Possibly from within the notifier's own signal.
    if (readable_ != nullptr)
        readable_.release()->deleteLater();
    if (socket_ >= 0)
        ::close(socket_);
    socket_ = -1;
    received_.clear();
    waiting_.clear();
    answerPending_ = false;
}

bool SpeechDispatcher::say(const QString& text)
{
    if (!connectToService()) {
        qCDebug(screenReaderLog) << "not said, no speech service:" << text;
        open();
        return false;
    }
    qCDebug(screenReaderLog) << "saying" << text;
    waiting_.push_back(QByteArrayLiteral("SPEAK") + kLineEnd);
    waiting_.push_back(textBlock(text));
    sendNext();
    return true;
}

void SpeechDispatcher::sendNext()
{
    if (answerPending_ || waiting_.empty() || socket_ < 0)
        return;
    const QByteArray command = waiting_.front();
    waiting_.pop_front();
    lastWasSpeak_ = command.startsWith("SPEAK");
    // A few dozen bytes into an empty socket buffer: written whole or the service is gone.
    if (::send(socket_, command.constData(), static_cast<std::size_t>(command.size()), MSG_NOSIGNAL | MSG_DONTWAIT)
        != command.size()) {
        qCDebug(screenReaderLog) << "speech-dispatcher went away";
        close();
        return;
    }
    answerPending_ = true;
}

void SpeechDispatcher::readAnswers()
{
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = ::recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (count > 0) {
            received_.append(buffer.data(), count);
            continue;
        }
        if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            qCDebug(screenReaderLog) << "speech-dispatcher closed the connection";
            close();
            return;
        }
        if (errno == EINTR)
            continue;
        break;
    }
    // An answer is lines of a three-digit code, a dash while more follow, a space on
    // the last.
    for (qsizetype end = received_.indexOf(kLineEnd); end >= 0; end = received_.indexOf(kLineEnd)) {
        const QByteArray line = received_.left(end);
        received_.remove(0, end + kLineEnd.size());
        if (line.size() < 4 || line.at(3) != ' ')
            continue;
        answerPending_ = false;
        // A SPEAK refused: its text must not follow, or the service would read it as commands.
        if (lastWasSpeak_ && line.left(3).toInt() != kReceivingData && !waiting_.empty()) {
            qCDebug(screenReaderLog) << "speech-dispatcher refused to speak:" << line;
            waiting_.pop_front();
        }
        lastWasSpeak_ = false;
        sendNext();
    }
}

} // namespace speech
