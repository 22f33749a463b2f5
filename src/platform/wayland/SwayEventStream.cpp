/*
 * Subscribes to compositor events on a connection of its own and hands them on as they arrive.
 * start() sends the subscription and sets up a notifier; each time the socket is readable,
 * readAvailable() drains it into buffer_ and then cuts complete messages off the front. Whatever
 * ends the stream after that goes through lose(), which reports once.
 */
#include "platform/wayland/SwayEventStream.h"

#include "platform/wayland/SwayIpcClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

SwayEventStream::SwayEventStream(std::function<void(quint32, const QByteArray&)> onEvent,
                                 std::function<void(const QString&)> onLost)
    : onEvent_(std::move(onEvent)), onLost_(std::move(onLost)) {}

SwayEventStream::~SwayEventStream() {
    // The notifier watches fd_, so it must go before the descriptor is closed.
    notifier_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// Failures here are told by the return value and error alone; onLost_ is not called.
bool SwayEventStream::start(const QString& socketPath, QString* error) {
    fd_ = SwayIpcClient::connectTo(socketPath);
    if (fd_ < 0) {
        if (error != nullptr) {
            *error = QStringLiteral("Cannot reach the compositor's IPC socket %1: %2")
                         .arg(socketPath, QString::fromLocal8Bit(std::strerror(errno)));
        }
        return false;
    }
    // The subscription is small enough for an empty socket buffer; the
    // socket turns non-blocking for the reads.
    const QByteArray subscribe =
        SwayIpc::encode(SwayIpc::MessageType::subscribe, R"(["window","workspace","shutdown"])");
    // A partly sent subscription counts as failed too. MSG_NOSIGNAL turns a closed peer into an
    // error instead of a SIGPIPE.
    if (::send(fd_, subscribe.constData(), static_cast<size_t>(subscribe.size()), MSG_NOSIGNAL) !=
        subscribe.size()) {
        if (error != nullptr) {
            *error = QStringLiteral("Cannot subscribe to the compositor's events.");
        }
        return false;
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this]() { readAvailable(); });
    return true;
}

void SwayEventStream::readAvailable() {
    char chunk[65536];
    while (true) {
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n > 0) {
            buffer_.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // The socket is drained for now; go on to the messages.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        // End of stream or a broken socket: the compositor is gone.
        lose(QStringLiteral("the compositor closed its IPC connection"));
        // Messages still in buffer_ are dropped, so a shutdown event read in this same pass is
        // reported as a closed connection.
        return;
    }
    // One read can bring several messages; an incomplete last one stays in buffer_ until more
    // bytes arrive.
    while (!lost_) {
        bool malformed = false;
        const std::optional<SwayIpc::Message> message = SwayIpc::takeMessage(buffer_, &malformed);
        if (malformed) {
            lose(QStringLiteral("the compositor's IPC stream is malformed"));
            return;
        }
        if (!message) {
            return;
        }
        if (message->type == static_cast<quint32>(SwayIpc::EventType::shutdown)) {
            lose(QStringLiteral("the compositor is shutting down"));
            return;
        }
        // The answer to the subscription arrives among the events. A payload that is not JSON or
        // has no "success" reads as false and counts as a refusal.
        if (message->type == static_cast<quint32>(SwayIpc::MessageType::subscribe)) {
            const bool ok = QJsonDocument::fromJson(message->payload)
                                .object()
                                .value(QLatin1String("success"))
                                .toBool();
            if (!ok) {
                lose(QStringLiteral("the compositor refused the event subscription: ") +
                     QString::fromUtf8(message->payload));
                return;
            }
            continue;
        }
        if (message->isEvent() && onEvent_) {
            onEvent_(message->type, message->payload);
        }
    }
}

void SwayEventStream::lose(const QString& reason) {
    if (lost_) {
        return;
    }
    lost_ = true;
    // A closed socket stays readable and would wake the notifier again and again. It is disabled,
    // not deleted, because this may run inside its own signal.
    if (notifier_) {
        notifier_->setEnabled(false);
    }
    if (onLost_) {
        onLost_(reason);
    }
}
