#pragma once

// The compositor's IPC events, read on the Qt event loop: a second IPC
// connection subscribed to window, workspace and shutdown events (output
// changes show as workspace events).
// Never blocks: the socket is read when Qt says it is readable. Main thread.

#include "platform/wayland/SwayIpcMessage.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

class SwayEventStream {
public:
    /// onEvent runs for every event (its type and JSON payload); onLost runs
    /// once, with the reason, when the connection ends or the compositor
    /// announces shutdown.
    SwayEventStream(std::function<void(quint32 type, const QByteArray& payload)> onEvent,
                    std::function<void(const QString& reason)> onLost);
    ~SwayEventStream();
    SwayEventStream(const SwayEventStream&) = delete;
    SwayEventStream& operator=(const SwayEventStream&) = delete;

    /// Connects and subscribes. Returns whether the socket could be reached
    /// (an answer that refuses the subscription ends the stream later,
    /// through onLost).
    bool start(const QString& socketPath, QString* error);

private:
    void readAvailable();
    void lose(const QString& reason);

    std::function<void(quint32, const QByteArray&)> onEvent_;
    std::function<void(const QString&)> onLost_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QByteArray buffer_;
    bool lost_ = false;
};
