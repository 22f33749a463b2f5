#include "app/core/OmbryInstanceChannel.h"

#include "app/core/OmbryDisplayKey.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QRegularExpression>
#include <QSysInfo>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QString errnoText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool fillAddress(const QString& path, sockaddr_un* address) {
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (encoded.size() >= static_cast<qsizetype>(sizeof address->sun_path)) {
        return false;
    }
    std::memcpy(address->sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
    return true;
}

// A folder only this user may use: existing, a real folder, owned by us,
// no access for others.
bool privateFolder(const QString& folder, bool create) {
    const QByteArray encoded = QFile::encodeName(folder);
    if (create) {
        ::mkdir(encoded.constData(), 0700);
    }
    struct stat info {};
    if (::lstat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & 0077) != 0) {
        return false;
    }
    return true;
}

bool peerIsSameUser(int fd) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
        return false;
    }
    return credentials.uid == ::getuid();
}

void setError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

void setFailure(OmbryInstanceChannel::SendFailure* failure,
                OmbryInstanceChannel::SendFailure value) {
    if (failure != nullptr) {
        *failure = value;
    }
}

// A socket connected to the instance listening at path, or -1 with the
// reason in error. A busy instance's queue may hold the connection; it waits
// for room at most timeoutMs.
int connectToInstance(const QString& path, int timeoutMs, QString* error,
                      OmbryInstanceChannel::SendFailure* failure) {
    setFailure(failure, OmbryInstanceChannel::SendFailure::notRunning);
    sockaddr_un address{};
    if (!fillAddress(path, &address)) {
        setError(error, QStringLiteral("The socket path is too long."));
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        setError(error, errnoText());
        return -1;
    }
    // A Unix socket's connect() waits for room in a full queue as long as
    // the send timeout allows.
    timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    int connected;
    do {
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    } while (connected != 0 && errno == EINTR);
    if (connected != 0) {
        if (errno == EAGAIN || errno == ETIMEDOUT) {
            setError(error, QStringLiteral("The running instance is busy and did not answer."));
            setFailure(failure, OmbryInstanceChannel::SendFailure::noAnswer);
        } else {
            setError(error, QStringLiteral("ULVENOR OMBRY is not running (%1).").arg(errnoText()));
        }
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes all of data to fd; false with the reason in error when it cannot.
bool writeAll(int fd, const QByteArray& data, QString* error) {
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t n = ::send(fd, data.constData() + written,
                                 static_cast<size_t>(data.size() - written), MSG_NOSIGNAL);
        if (n <= 0) {
            if (errno == EINTR) {
                continue;
            }
            setError(error, errnoText());
            return false;
        }
        written += n;
    }
    return true;
}

// Reads from fd until the peer closes it or 1 MiB has come; nothing, with
// the reason in error, when timeoutMs pass first.
std::optional<QByteArray> readAnswer(int fd, int timeoutMs, QString* error) {
    QByteArray answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            setError(error, QStringLiteral("The running instance did not answer."));
            return std::nullopt;
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready <= 0) {
            continue; // interrupted, or the wait ran out: the deadline decides
        }
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return answer;
        }
        answer.append(buffer, n);
        if (answer.size() > 1024 * 1024) {
            return answer;
        }
    }
}

} // namespace

// The serving side, on its own thread: accepts, reads command lines, keeps
// the deadlines, and writes the answers, whichever thread made them.
struct OmbryInstanceChannel::Server {
    struct Client {
        QByteArray buffer;
        std::chrono::steady_clock::time_point deadline;
        /// Handed to the main thread; its answer comes back through answers.
        bool waiting = false;
    };

    ~Server() {
        if (wakeFd >= 0) {
            ::close(wakeFd);
        }
    }

    void run();
    void accept();
    void read(int fd);
    void drop(int fd);
    void dropExpired();
    /// Any thread: the answer for fd (nothing: close without one).
    void deliver(int fd, std::optional<QByteArray> answer);
    void stop();

    int listenFd = -1;
    int wakeFd = -1;
    QuickHandler quick;
    std::function<void(int fd, const QString& command)> forward;
    std::map<int, Client> clients;
    std::atomic<std::size_t> count{0};
    std::mutex mutex;
    std::vector<std::pair<int, std::optional<QByteArray>>> answers;
    bool stopping = false;
    std::thread thread;
};

namespace {

// A client that gave up waiting (it closed, not only its sending side) was
// told its command got no answer: it is not carried out behind its back.
bool hungUp(int fd) {
    pollfd hangup{fd, 0, 0};
    return ::poll(&hangup, 1, 0) > 0 && (hangup.revents & (POLLHUP | POLLERR)) != 0;
}

void writeAnswer(int fd, const QByteArray& answer) {
    // Answers are short; a blocking write with a bound keeps this simple.
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    timeval timeout{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    qsizetype written = 0;
    while (written < answer.size()) {
        const ssize_t w = ::send(fd, answer.constData() + written,
                                 static_cast<size_t>(answer.size() - written), MSG_NOSIGNAL);
        if (w <= 0) {
            break;
        }
        written += w;
    }
}

} // namespace

void OmbryInstanceChannel::Server::deliver(int fd, std::optional<QByteArray> answer) {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        answers.emplace_back(fd, std::move(answer));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeFd, &one, sizeof one);
}

void OmbryInstanceChannel::Server::stop() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeFd, &one, sizeof one);
    if (thread.joinable()) {
        thread.join();
    }
    while (!clients.empty()) {
        drop(clients.begin()->first);
    }
}

void OmbryInstanceChannel::Server::run() {
    std::vector<pollfd> fds;
    for (;;) {
        std::vector<std::pair<int, std::optional<QByteArray>>> ready;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (stopping) {
                return;
            }
            ready.swap(answers);
        }
        for (const auto& [fd, answer] : ready) {
            if (answer) {
                writeAnswer(fd, *answer);
            }
            drop(fd);
        }
        dropExpired();

        fds.clear();
        fds.push_back({wakeFd, POLLIN, 0});
        // Full: the rest wait in the socket's queue until a slot frees.
        const bool accepting = clients.size() < kMaxClients;
        if (accepting) {
            fds.push_back({listenFd, POLLIN, 0});
        }
        const auto now = std::chrono::steady_clock::now();
        std::optional<std::chrono::steady_clock::time_point> next;
        for (const auto& [fd, client] : clients) {
            if (client.waiting) {
                continue;
            }
            fds.push_back({fd, POLLIN, 0});
            if (!next || client.deadline < *next) {
                next = client.deadline;
            }
        }
        int timeout = -1;
        if (next) {
            timeout = static_cast<int>(std::max<long long>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(*next - now).count() + 1));
        }
        if (::poll(fds.data(), fds.size(), timeout) <= 0) {
            continue;
        }
        std::size_t i = 0;
        if ((fds[i++].revents & POLLIN) != 0) {
            std::uint64_t wakes = 0;
            [[maybe_unused]] const ssize_t n = ::read(wakeFd, &wakes, sizeof wakes);
        }
        if (accepting && (fds[i++].revents & POLLIN) != 0) {
            accept();
        }
        for (; i < fds.size(); ++i) {
            if (fds[i].revents != 0) {
                read(fds[i].fd);
            }
        }
    }
}

void OmbryInstanceChannel::Server::accept() {
    while (clients.size() < kMaxClients) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            return;
        }
        if (!peerIsSameUser(fd)) {
            ::close(fd);
            continue;
        }
        Client& client = clients[fd];
        client.deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kClientDeadlineMs);
        count = clients.size();
    }
}

void OmbryInstanceChannel::Server::dropExpired() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<int> expired;
    for (const auto& [fd, client] : clients) {
        // A command being answered is no longer the client's silence.
        if (!client.waiting && client.deadline <= now) {
            expired.push_back(fd);
        }
    }
    for (int fd : expired) {
        drop(fd);
    }
}

void OmbryInstanceChannel::Server::drop(int fd) {
    if (clients.erase(fd) > 0) {
        ::close(fd);
        count = clients.size();
    }
}

void OmbryInstanceChannel::Server::read(int fd) {
    auto it = clients.find(fd);
    if (it == clients.end()) {
        return;
    }
    Client& client = it->second;
    char buffer[512];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (n > 0) {
        client.buffer.append(buffer, n);
    }
    const qsizetype newline = client.buffer.indexOf('\n');
    const bool complete = newline >= 0 || n <= 0;
    if (client.buffer.size() > kMaxCommandLength && newline < 0) {
        drop(fd);
        return;
    }
    if (!complete) {
        return;
    }
    if (n < 0 || hungUp(fd)) {
        drop(fd);
        return;
    }
    const QString command =
        QString::fromUtf8(newline >= 0 ? client.buffer.left(newline) : client.buffer).trimmed();
    if (quick) {
        if (const std::optional<QString> answer = quick(command)) {
            writeAnswer(fd, answer->toUtf8());
            drop(fd);
            return;
        }
    }
    client.waiting = true;
    forward(fd, command);
}

OmbryInstanceChannel::OmbryInstanceChannel() = default;

OmbryInstanceChannel::~OmbryInstanceChannel() {
    close();
}

QString OmbryInstanceChannel::socketFolder(const QString& runtime, const QString& sharedTemp,
                                           const QString& cacheHome, QString* error) {
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && privateFolder(runtime, false)) {
        return runtime;
    }
    // Anyone may make this name first, as a link or a folder of their own:
    // then it is not ours and the next place is taken.
    const QString shared = QStringLiteral("%1/ulvenor-ombry-%2").arg(sharedTemp).arg(::getuid());
    if (privateFolder(shared, true)) {
        return shared;
    }
    // A folder in the user's own cache, which nobody else can create. A home
    // may be shared by several machines: each host has its own folder, so
    // no instance takes another machine's socket for a stale one.
    if (!cacheHome.isEmpty() && QDir::isAbsolutePath(cacheHome)) {
        QString host = QSysInfo::machineHostName();
        host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")), QStringLiteral("_"));
        const QString base = cacheHome + QStringLiteral("/ulvenor-ombry");
        const QString own =
            base + QStringLiteral("/run-") + (host.isEmpty() ? "host" : host.left(32));
        const mode_t oldMask = ::umask(0077);
        QDir().mkpath(base);
        ::umask(oldMask);
        if (privateFolder(base, false) && privateFolder(own, true)) {
            return own;
        }
    }
    setError(error, QStringLiteral("No private folder for the instance socket (XDG_RUNTIME_DIR is "
                                   "unset, %1 is not ours and no folder could be made in the "
                                   "cache folder).")
                        .arg(shared));
    return QString();
}

QString OmbryInstanceChannel::socketPath(const QString& display, QString* error) {
    const QString name = display.isEmpty() ? qEnvironmentVariable("DISPLAY") : display;
    // Named by the server, not by how DISPLAY spells it: ":5", ":5.0" and
    // "unix:5" are one screen and must meet at one socket.
    const QString file =
        QStringLiteral("ulvenor-ombry-%1.sock").arg(OmbryDisplayKey::fileWord(name));
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache)) {
        cache = QDir::homePath() + QStringLiteral("/.cache");
    }
    const QString folder =
        socketFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/tmp"), cache, error);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + file;
}

std::optional<QString> OmbryInstanceChannel::send(const QString& command, QString* error,
                                                  int timeoutMs, SendFailure* failure) {
    setFailure(failure, SendFailure::notRunning);
    const QString path = socketPath(QString(), error);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    const int fd = connectToInstance(path, timeoutMs, error, failure);
    if (fd < 0) {
        return std::nullopt;
    }
    // From here on an instance is there: whatever goes wrong, it did not
    // answer.
    setFailure(failure, SendFailure::noAnswer);
    std::optional<QByteArray> answer;
    if (writeAll(fd, command.toUtf8().left(kMaxCommandLength - 1) + '\n', error)) {
        // The end of the command line: the instance answers, then closes.
        ::shutdown(fd, SHUT_WR);
        answer = readAnswer(fd, timeoutMs, error);
    }
    ::close(fd);
    if (!answer) {
        return std::nullopt;
    }
    // Every answer ends with a line end; less is a connection closed before
    // the answer was complete, never a success.
    if (!answer->endsWith('\n')) {
        setError(error, QStringLiteral("The running instance closed the connection without "
                                       "answering."));
        return std::nullopt;
    }
    return QString::fromUtf8(*answer);
}

bool OmbryInstanceChannel::listen(Handler handler, QString* error, QuickHandler quick) {
    close();
    const QString path = socketPath(QString(), error);
    sockaddr_un address{};
    if (path.isEmpty()) {
        return false;
    }
    if (!fillAddress(path, &address)) {
        if (error != nullptr) {
            *error = QStringLiteral("The socket path is too long: %1").arg(path);
        }
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        if (error != nullptr) {
            *error = errnoText();
        }
        return false;
    }
    // Created with mode 0600 from the start.
    const mode_t oldMask = ::umask(0177);
    int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (bound != 0 && errno == EADDRINUSE) {
        // Someone listens, or a dead instance left its socket behind.
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool alive = probe >= 0 && ::connect(probe, reinterpret_cast<sockaddr*>(&address),
                                                   sizeof address) == 0;
        if (probe >= 0) {
            ::close(probe);
        }
        if (alive) {
            ::umask(oldMask);
            ::close(fd);
            if (error != nullptr) {
                *error = QStringLiteral("Another instance is running.");
            }
            return false;
        }
        ::unlink(address.sun_path);
        bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    ::umask(oldMask);
    if (bound != 0 || ::listen(fd, kBacklog) != 0) {
        if (error != nullptr) {
            *error = errnoText();
        }
        ::close(fd);
        return false;
    }
    const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        if (error != nullptr) {
            *error = errnoText();
        }
        ::close(fd);
        ::unlink(address.sun_path);
        return false;
    }
    listenFd_ = fd;
    path_ = path;
    context_ = std::make_unique<QObject>();
    server_ = std::make_shared<Server>();
    server_->listenFd = fd;
    server_->wakeFd = wake;
    server_->quick = std::move(quick);
    // Commands without a quick answer run on this thread, in its event loop;
    // a channel closed meanwhile takes its context with it, and the tasks
    // still queued with it.
    QObject* context = context_.get();
    std::weak_ptr<Server> weak = server_;
    server_->forward = [context, weak, handler = std::move(handler)](int client,
                                                                     const QString& command) {
        QMetaObject::invokeMethod(
            context,
            [weak, handler, client, command]() {
                const std::shared_ptr<Server> server = weak.lock();
                if (!server) {
                    return;
                }
                std::optional<QByteArray> answer;
                if (!hungUp(client)) {
                    answer = handler ? handler(command).toUtf8() : QByteArray();
                }
                server->deliver(client, std::move(answer));
            },
            Qt::QueuedConnection);
    };
    server_->thread = std::thread([server = server_.get()]() { server->run(); });
    return true;
}

std::size_t OmbryInstanceChannel::clientCount() const {
    return server_ ? server_->count.load() : 0;
}

void OmbryInstanceChannel::close() {
    if (server_) {
        server_->stop();
    }
    context_.reset();
    server_.reset();
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        ::unlink(QFile::encodeName(path_).constData());
    }
}

void OmbryInstanceChannel::removeSocketFile() {
    if (listenFd_ >= 0) {
        ::unlink(QFile::encodeName(path_).constData());
    }
}
