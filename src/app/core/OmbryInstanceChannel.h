#pragma once

// The single-instance channel: a Unix socket per user and display, in
// $XDG_RUNTIME_DIR (or a private folder in /tmp when it is unset), mode
// 0600, that only accepts peers of the same user. The running engine serves
// one-line commands on it ("status", "toggle", "quit", …) and answers with
// text; a second start finds it and talks to the first instead of starting.

#include <QString>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QSocketNotifier;
class QTimer;

class OmbryInstanceChannel {
public:
    /// Returns the answer to one command (sent back verbatim).
    using Handler = std::function<QString(const QString& command)>;

    OmbryInstanceChannel();
    ~OmbryInstanceChannel();
    OmbryInstanceChannel(const OmbryInstanceChannel&) = delete;
    OmbryInstanceChannel& operator=(const OmbryInstanceChannel&) = delete;

    /// The socket's path for display (empty: $DISPLAY), from the environment
    /// at every call. Empty, with the reason in error, when no private folder
    /// can be found or made.
    static QString socketPath(const QString& display = QString(), QString* error = nullptr);

    /// Sends command to the running instance and returns its answer;
    /// nothing when no instance listens (error says why). Waits at most
    /// timeoutMs for the answer.
    static std::optional<QString> send(const QString& command, QString* error = nullptr,
                                       int timeoutMs = 5000);

    /// Starts serving at socketPath(); a stale socket left by a dead instance
    /// is replaced. False, with the reason in error, when another instance
    /// listens or the socket cannot be made. Needs a Qt event loop.
    bool listen(Handler handler, QString* error = nullptr);

    /// Stops serving and removes the socket.
    void close();

    /// Removes the socket file only (safe while the process exits).
    void removeSocketFile();

    bool isListening() const { return listenFd_ >= 0; }
    const QString& path() const { return path_; }

    /// Longest command line accepted, in bytes.
    static constexpr int kMaxCommandLength = 256;
    /// Connections served at once. When all are taken, a new client makes
    /// room by closing the one connected longest ago, so clients that
    /// connect and say nothing never lock the channel.
    static constexpr std::size_t kMaxClients = 16;
    /// How long a client has, from connecting, to send its command line.
    static constexpr int kClientDeadlineMs = 2000;

    /// Connections open now (for tests).
    std::size_t clientCount() const { return clients_->size(); }

private:
    struct Client;
    void accept();
    void readClient(int fd);
    void dropClient(int fd);
    /// Closes every client whose deadline has passed.
    void dropExpiredClients();

    int listenFd_ = -1;
    QString path_;
    Handler handler_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<std::map<int, std::unique_ptr<Client>>> clients_;
    std::unique_ptr<QTimer> deadlineTimer_;
};
