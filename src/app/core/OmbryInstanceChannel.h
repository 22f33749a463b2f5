#pragma once

// The single-instance channel: a Unix socket per user and display, in
// $XDG_RUNTIME_DIR (see socketFolder() for where when it is unset), mode
// 0600, that only accepts peers of the same user. The running engine serves
// one-line commands on it ("status", "toggle", "quit", …) and answers with
// text; a second start finds it and talks to the first instead of starting.

#include <QString>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QObject;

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

    /// The folder the socket goes in: runtime ($XDG_RUNTIME_DIR) when it is
    /// a private folder of ours; else "<sharedTemp>/ulvenor-ombry-<uid>",
    /// made when missing, if it is a real folder of ours that nobody else
    /// may use; else — another user planted a link or a folder there —
    /// "<cacheHome>/ulvenor-ombry/run-<host>", made with mode 0700 and
    /// checked the same way. Every process of the user computes the same
    /// answer, so clients and instance meet. Empty, with the reason in error,
    /// when none is usable.
    static QString socketFolder(const QString& runtime, const QString& sharedTemp,
                                const QString& cacheHome, QString* error = nullptr);

    /// Why send() returned nothing.
    enum class SendFailure {
        /// No instance listens (or the socket cannot be reached at all).
        notRunning,
        /// An instance listens but gave no complete answer in time, or hung
        /// up without one: the command may or may not have been carried out.
        noAnswer,
    };

    /// Sends command to the running instance and returns its answer, which
    /// always ends with a line end; nothing when no instance listens or it
    /// does not answer (error says why, failure which). Waits at most
    /// timeoutMs for the connection and again for the answer; a busy
    /// instance queues the connection meanwhile.
    static std::optional<QString> send(const QString& command, QString* error = nullptr,
                                       int timeoutMs = 10000, SendFailure* failure = nullptr);

    /// Answers a command on the channel's own thread, or nothing to hand it
    /// to the main thread's Handler. Called from that thread only, so it
    /// must read nothing the main thread changes without a lock.
    using QuickHandler = std::function<std::optional<QString>(const QString& command)>;

    /// Starts serving at socketPath(); a stale socket left by a dead instance
    /// is replaced. False, with the reason in error, when another instance
    /// listens or the socket cannot be made. Connections are accepted and
    /// read on a thread of the channel's own, so a busy main thread never
    /// delays a command quick answers; every other command runs handler on
    /// the thread that called listen() (which needs a Qt event loop), and
    /// its answer is sent from the channel's thread.
    bool listen(Handler handler, QString* error = nullptr, QuickHandler quick = {});

    /// Stops serving and removes the socket.
    void close();

    /// Removes the socket file only (safe while the process exits).
    void removeSocketFile();

    bool isListening() const { return listenFd_ >= 0; }
    const QString& path() const { return path_; }

    /// Longest command line accepted, in bytes.
    static constexpr int kMaxCommandLength = 256;
    /// Connections served at once. When all are taken, the channel stops
    /// accepting and newcomers wait in the socket's queue (kBacklog long,
    /// then in their connect()) until a slot frees: a client is only ever
    /// closed for its own silence (kClientDeadlineMs), never to make room,
    /// so a burst of commands is answered in full and clients that connect
    /// and say nothing hold the channel for at most that deadline.
    static constexpr std::size_t kMaxClients = 16;
    /// Connections the kernel queues while every slot is taken.
    static constexpr int kBacklog = 128;
    /// How long a client has, from being accepted, to send its command line.
    static constexpr int kClientDeadlineMs = 2000;

    /// Connections open now (for tests).
    std::size_t clientCount() const;

private:
    struct Server;
    int listenFd_ = -1;
    QString path_;
    std::unique_ptr<QObject> context_;
    std::shared_ptr<Server> server_;
};
