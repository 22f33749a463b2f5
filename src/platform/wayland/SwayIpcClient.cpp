/*
 * Sends requests to the compositor over one socket that stays open between calls, and collects
 * each answer against a deadline. request() does the work under mutex_, connecting when there is
 * no connection; commands and focusing are built on it. A failed exchange drops the connection, so
 * the next request starts with a fresh stream.
 */
#include "platform/wayland/SwayIpcClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

SwayIpcClient::SwayIpcClient(QString socketPath) : path_(std::move(socketPath)) {}

SwayIpcClient::~SwayIpcClient() {
    dropConnection();
}

int SwayIpcClient::connectTo(const QString& path) {
    const QByteArray native = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte must stay free for the terminating zero, which the zeroed address supplies: with a
    // sun_path of 108 bytes, 107 is the longest path. An empty path is refused with the same
    // errno.
    if (native.isEmpty() || static_cast<size_t>(native.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // close() may change errno, which callers read for the reason, as SwayEventStream::start()
        // does.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

void SwayIpcClient::dropConnection() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

std::optional<QByteArray> SwayIpcClient::request(SwayIpc::MessageType type,
                                                 const QByteArray& payload, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    // Taken before the lock, so time spent waiting for another thread's request counts too.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::lock_guard lock(mutex_);
    if (fd_ < 0) {
        fd_ = connectTo(path_);
        if (fd_ < 0) {
            return std::nullopt;
        }
    }
    const QByteArray message = SwayIpc::encode(type, payload);
    qsizetype written = 0;
    while (written < message.size()) {
        const ssize_t n = ::send(fd_, message.constData() + written,
                                 static_cast<size_t>(message.size() - written), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // After half a request the compositor would take the next one for its remainder, so the
        // connection cannot be kept.
        if (n <= 0) {
            dropConnection();
            return std::nullopt;
        }
        written += n;
    }
    QByteArray buffer;
    char chunk[65536];
    while (true) {
        bool malformed = false;
        // The first pass finds an empty buffer, which is neither a message nor malformed, and goes
        // on to poll.
        if (std::optional<SwayIpc::Message> answer = SwayIpc::takeMessage(buffer, &malformed)) {
            if (answer->type == static_cast<quint32>(type)) {
                return answer->payload;
            }
            continue; // not ours (never expected): skipped
        }
        if (malformed) {
            dropConnection();
            return std::nullopt;
        }
        // Worked out anew each round, so an answer in pieces shares one deadline: of 1000 ms, 300
        // used leave 700 for poll.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            // A late answer would arrive in front of the next one: start over.
            dropConnection();
            return std::nullopt;
        }
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            continue; // the deadline check above decides
        }
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (n <= 0) {
            dropConnection();
            return std::nullopt;
        }
        buffer.append(chunk, n);
    }
}

// The answer is a JSON array with a result for each command. One failed entry makes the whole call
// false, as does an empty array or a payload that is not an array.
bool SwayIpcClient::runCommand(const QString& command, int timeoutMs) {
    const std::optional<QByteArray> answer =
        request(SwayIpc::MessageType::runCommand, command.toUtf8(), timeoutMs);
    if (!answer) {
        return false;
    }
    const QJsonArray results = QJsonDocument::fromJson(*answer).array();
    if (results.isEmpty()) {
        return false;
    }
    for (const QJsonValue& result : results) {
        if (!result.toObject().value(QLatin1String("success")).toBool()) {
            return false;
        }
    }
    return true;
}

// Goes through the virtual runCommand, so a subclass that overrides that carries focusing as well.
bool SwayIpcClient::focusWindow(qint64 id, int timeoutMs) {
    return runCommand(QStringLiteral("[con_id=%1] focus").arg(id), timeoutMs);
}
