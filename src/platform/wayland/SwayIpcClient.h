#pragma once

// A request connection to the compositor's IPC socket: one request, one
// answer, with a deadline. Thread-safe (one request at a time); it blocks the
// caller, so the main thread leaves it to a serial queue.

#include "platform/wayland/SwayIpcMessage.h"
#include "platform/wayland/WindowFocusCommands.h"

#include <QByteArray>
#include <QString>

#include <mutex>
#include <optional>

class SwayIpcClient : public WindowFocusCommands {
public:
    explicit SwayIpcClient(QString socketPath);
    ~SwayIpcClient() override;
    SwayIpcClient(const SwayIpcClient&) = delete;
    SwayIpcClient& operator=(const SwayIpcClient&) = delete;

    /// Sends one request and waits for its answer's payload, at most
    /// timeoutMs. Nothing when the socket cannot be reached, the answer is
    /// late or malformed; the connection is then dropped and made again on
    /// the next request. Events never arrive here (this connection
    /// subscribes to none).
    std::optional<QByteArray> request(SwayIpc::MessageType type, const QByteArray& payload = {},
                                      int timeoutMs = 1000);

    /// Runs a command ("[con_id=4] focus"); whether the compositor reported
    /// every part of it done.
    /// Virtual for a desktop that carries the same commands another way.
    virtual bool runCommand(const QString& command, int timeoutMs = 1000);

    /// "[con_id=ID] focus".
    bool focusWindow(qint64 id, int timeoutMs) override;

    const QString& socketPath() const { return path_; }

    /// Opens a connected socket to path, or -1 (errno set).
    static int connectTo(const QString& path);

private:
    void dropConnection();

    const QString path_;
    std::mutex mutex_;
    int fd_ = -1;
};
