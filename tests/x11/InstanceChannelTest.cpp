// The single-instance socket: private, same user only, one command per
// connection, stale sockets replaced.
#include "app/core/OmbryInstanceChannel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

class InstanceChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
        savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        savedDisplay = qgetenv("DISPLAY");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        qputenv("DISPLAY", ":42");
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        qputenv("DISPLAY", savedDisplay);
    }

    // Sends from a thread while this thread serves; returns the answer.
    std::optional<QString> ask(const QString& command) {
        std::optional<QString> answer;
        std::atomic<bool> done = false;
        std::thread client([&] {
            answer = OmbryInstanceChannel::send(command, nullptr, 10000);
            done = true;
        });
        serveUntil(done);
        client.join();
        return answer;
    }

    // Runs this thread's event loop (where the channel serves) until done is
    // set by the client thread, or for 15 s at most.
    static void serveUntil(const std::atomic<bool>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done && timer.elapsed() < 15000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

    QTemporaryDir runtime;
    QByteArray savedRuntime;
    QByteArray savedDisplay;
};

} // namespace

TEST_F(InstanceChannelTest, ServesCommandsOnAPrivateSocket) {
    OmbryInstanceChannel channel;
    QStringList received;
    ASSERT_TRUE(channel.listen([&](const QString& command) {
        received << command;
        return command == "status" ? QStringLiteral("active\n") : QStringLiteral("ok\n");
    }));
    EXPECT_EQ(channel.path(), runtime.path() + "/ulvenor-ombry-_42.sock");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(channel.path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_EQ(ask("status"), QStringLiteral("active\n"));
    EXPECT_EQ(ask("toggle"), QStringLiteral("ok\n"));
    EXPECT_EQ(received, (QStringList{"status", "toggle"}));

    // A second server on the same display is refused while the first lives.
    OmbryInstanceChannel second;
    QString error;
    EXPECT_FALSE(second.listen([](const QString&) { return QString(); }, &error));
    EXPECT_FALSE(error.isEmpty());

    channel.close();
    EXPECT_FALSE(QFile::exists(channel.path()));
    EXPECT_EQ(OmbryInstanceChannel::send("status", &error, 1000), std::nullopt);
}

TEST_F(InstanceChannelTest, ReplacesAStaleSocket) {
    // A socket file nobody listens on, as a crashed instance leaves it.
    const QString path = OmbryInstanceChannel::socketPath();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));

    OmbryInstanceChannel channel;
    ASSERT_TRUE(channel.listen([](const QString&) { return QStringLiteral("ok\n"); }));
    EXPECT_EQ(ask("quit"), QStringLiteral("ok\n"));
}

TEST_F(InstanceChannelTest, OverlongCommandsAreDropped) {
    OmbryInstanceChannel channel;
    int calls = 0;
    ASSERT_TRUE(channel.listen([&](const QString&) {
        ++calls;
        return QStringLiteral("ok\n");
    }));
    // A raw client sending 4 KiB without a line end: the server hangs up.
    QByteArray reply;
    std::atomic<bool> done = false;
    std::thread client([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(channel.path()).constData(),
                 sizeof address.sun_path);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            const QByteArray junk(4096, 'x');
            [[maybe_unused]] const ssize_t sent =
                ::send(fd, junk.constData(), static_cast<size_t>(junk.size()), MSG_NOSIGNAL);
            char buffer[64];
            ssize_t n;
            while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
                reply.append(buffer, n);
            }
        }
        ::close(fd);
        done = true;
    });
    serveUntil(done);
    client.join();
    EXPECT_TRUE(done);
    EXPECT_TRUE(reply.isEmpty());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ask("status"), QStringLiteral("ok\n"));
}

TEST_F(InstanceChannelTest, SilentClientsNeitherLockOutOthersNorStayConnected) {
    OmbryInstanceChannel channel;
    ASSERT_TRUE(channel.listen([](const QString& command) {
        return command == "status" ? QStringLiteral("active\n") : QStringLiteral("ok\n");
    }));
    // More silent connections than the channel serves at once.
    std::vector<int> silent;
    for (std::size_t i = 0; i < OmbryInstanceChannel::kMaxClients + 4; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(channel.path()).constData(),
                 sizeof address.sun_path);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        silent.push_back(fd);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_LE(channel.clientCount(), OmbryInstanceChannel::kMaxClients);

    EXPECT_EQ(ask("status"), QStringLiteral("active\n"));
    EXPECT_EQ(ask("quit"), QStringLiteral("ok\n"));

    // Past the deadline every silent client has been hung up on.
    QElapsedTimer timer;
    timer.start();
    while (channel.clientCount() > 0 && timer.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(channel.clientCount(), 0u);
    for (int fd : silent) {
        pollfd p{fd, POLLIN, 0};
        EXPECT_EQ(::poll(&p, 1, 0), 1);
        char byte = 0;
        EXPECT_EQ(::read(fd, &byte, 1), 0) << "still open";
        ::close(fd);
    }
}
