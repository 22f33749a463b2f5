// The single-instance socket: private, same user only, one command per
// connection, stale sockets replaced.
#include "app/core/OmbryInstanceChannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Gives each test its own runtime folder and the display :42, so the socket path depends only on
// values set here and does not meet an instance already running on the desktop. Server and clients
// share one process: the channel serves from the test thread's event loop, and clients that need
// an answer run on threads of their own.
class InstanceChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
        // Read before the qputenv calls below overwrite them. The environment belongs to the whole
        // process, so TearDown has to put the values back for the tests that follow.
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
        // send() waits for an answer that only this thread's event loop can produce, so calling it
        // here directly would leave it waiting until its time ran out.
        std::thread client([&] {
            // The limit of 10 s is shorter than the 15 s of serveUntil, so a client without an
            // answer gives up while the loop still runs.
            answer = OmbryInstanceChannel::send(command, nullptr, 10000);
            // Set after answer is stored, so the loop does not stop before the result is there.
            done = true;
        });
        serveUntil(done);
        // The thread refers to locals of this call, so it must end before they go; the join also
        // makes answer readable here.
        client.join();
        return answer;
    }

    // Runs this thread's event loop (where the channel serves) until done is
    // set by the client thread, or for 15 s at most.
    static void serveUntil(const std::atomic<bool>& done) {
        QElapsedTimer timer;
        timer.start();
        // The time limit turns a server that does not answer into a failed check instead of a
        // hang.
        while (!done && timer.elapsed() < 15000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

    // Deletes the folder and what is left in it when the fixture is destroyed, which is after
    // TearDown.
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
    // The display is part of the file name, with the colon of :42 turned into an underscore, so
    // each display number gets its own socket.
    EXPECT_EQ(channel.path(), runtime.path() + "/ulvenor-ombry-_42.sock");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(channel.path()).constData(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_EQ(ask("status"), QStringLiteral("active\n"));
    EXPECT_EQ(ask("toggle"), QStringLiteral("ok\n"));
    // The commands arrive without a line end, and in order, because each ask() waits for its
    // answer before the next starts.
    EXPECT_EQ(received, (QStringList{"status", "toggle"}));

    // A second server on the same display is refused while the first lives.
    OmbryInstanceChannel second;
    QString error;
    EXPECT_FALSE(second.listen([](const QString&) { return QString(); }, &error));
    EXPECT_FALSE(error.isEmpty());

    channel.close();
    // close() also removes the socket file, so a later start does not find a stale one.
    EXPECT_FALSE(QFile::exists(channel.path()));
    // Called without ask(), since there is no server left to run: the connection cannot be made
    // and send() returns by itself.
    EXPECT_EQ(OmbryInstanceChannel::send("status", &error, 1000), std::nullopt);
}

TEST_F(InstanceChannelTest, ReplacesAStaleSocket) {
    // A socket file nobody listens on, as a crashed instance leaves it.
    const QString path = OmbryInstanceChannel::socketPath();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array. qstrncpy cuts a longer path to fit and still ends it with a
    // zero byte.
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    // bind() creates the file and closing the descriptor does not remove it. As listen() was not
    // called, the path exists but connections to it are refused.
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
            // The server may hang up while bytes are still on their way. MSG_NOSIGNAL makes that
            // an error result instead of a SIGPIPE, which would end the test program.
            [[maybe_unused]] const ssize_t sent =
                ::send(fd, junk.constData(), static_cast<size_t>(junk.size()), MSG_NOSIGNAL);
            char buffer[64];
            ssize_t n;
            // Ends on 0, an orderly hang-up, as well as on -1, a reset connection; either counts
            // as the server closing.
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
    // Dropping one client must leave the channel serving: the next command on a new connection is
    // answered as usual.
    EXPECT_EQ(ask("status"), QStringLiteral("ok\n"));
}

TEST_F(InstanceChannelTest, SilentClientsNeitherLockOutOthersNorStayConnected) {
    OmbryInstanceChannel channel;
    ASSERT_TRUE(channel.listen([](const QString& command) {
        return command == "status" ? QStringLiteral("active\n") : QStringLiteral("ok\n");
    }));
    // More silent connections than the channel serves at once.
    std::vector<int> silent;
    // Four connections more than kMaxClients, none of which sends a byte.
    for (std::size_t i = 0; i < OmbryInstanceChannel::kMaxClients + 4; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(channel.path()).constData(),
                 sizeof address.sun_path);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        silent.push_back(fd);
        // This thread is also the server, so it has to accept between the connects. Otherwise they
        // would pile up in the listen queue, and a connect() on a full queue blocks the very
        // thread that could empty it.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_LE(channel.clientCount(), OmbryInstanceChannel::kMaxClients);

    // Asked while silent clients may still hold their places, so a new command has to get through
    // in spite of them.
    EXPECT_EQ(ask("status"), QStringLiteral("active\n"));
    EXPECT_EQ(ask("quit"), QStringLiteral("ok\n"));

    // Past the deadline every silent client has been hung up on.
    QElapsedTimer timer;
    timer.start();
    // The hang-ups happen in the event loop, so it has to keep running for the count to fall. The
    // 15 s only bound the wait.
    while (channel.clientCount() > 0 && timer.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(channel.clientCount(), 0u);
    for (int fd : silent) {
        // With a timeout of 0 poll() merely looks. A connection closed by the peer shows as
        // readable, and read() then returns 0 for end of file.
        pollfd p{fd, POLLIN, 0};
        EXPECT_EQ(::poll(&p, 1, 0), 1);
        char byte = 0;
        EXPECT_EQ(::read(fd, &byte, 1), 0) << "still open";
        ::close(fd);
    }
}

TEST_F(InstanceChannelTest, EverySpellingOfTheDisplayReachesOneInstance) {
    OmbryInstanceChannel channel;
    ASSERT_TRUE(channel.listen([](const QString&) { return QStringLiteral("ok\n"); }));
    // The spellings differ in the host part and the screen number after the dot; the display
    // number 42 is the same in all three and alone decides the path.
    for (const char* spelling : {":42.0", "unix:42", "localhost:42.1"}) {
        qputenv("DISPLAY", spelling);
        EXPECT_EQ(OmbryInstanceChannel::socketPath(), channel.path()) << spelling;
        EXPECT_EQ(ask("status"), QStringLiteral("ok\n")) << spelling;
        OmbryInstanceChannel second;
        // The refusal shows that a second instance started under this spelling meets the running
        // one.
        EXPECT_FALSE(second.listen([](const QString&) { return QString(); })) << spelling;
    }
    qputenv("DISPLAY", ":43");
    EXPECT_NE(OmbryInstanceChannel::socketPath(), channel.path());
}

// A burst of commands larger than the channel serves at once: every one is
// answered and carried out, none closed to make room.
TEST_F(InstanceChannelTest, ABurstOfCommandsIsAnsweredInFull) {
    OmbryInstanceChannel channel;
    int toggles = 0;
    ASSERT_TRUE(channel.listen([&](const QString& command) {
        // The callback runs in this thread's event loop, so a plain int is enough here, unlike
        // finished, which the client threads change.
        toggles += command == "toggle" ? 1 : 0;
        return QStringLiteral("ok\n");
    }));
    constexpr int kClients = 80;
    // Sized before the threads start: each client writes only its own element, so no lock is
    // needed and the vectors do not reallocate meanwhile.
    std::vector<std::optional<QString>> answers(kClients);
    std::vector<OmbryInstanceChannel::SendFailure> failures(kClients);
    std::atomic<int> finished = 0;
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
        // i is captured by value because the loop goes on changing it. The rest is captured by
        // reference and outlives the threads, which are joined below.
        clients.emplace_back([&, i] {
            answers[i] = OmbryInstanceChannel::send("toggle", nullptr, 20000, &failures[i]);
            ++finished;
        });
    }
    // Let the burst queue up before the channel reads any of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::atomic<bool> done = false;
    // serveUntil waits for a single flag, so this thread turns the count of finished clients into
    // one.
    std::thread watcher([&] {
        while (finished < kClients) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        done = true;
    });
    serveUntil(done);
    watcher.join();
    for (std::thread& client : clients) {
        client.join();
    }
    int answered = 0;
    for (const std::optional<QString>& answer : answers) {
        answered += answer == QStringLiteral("ok\n") ? 1 : 0;
    }
    EXPECT_EQ(answered, kClients);
    // Compared with the number of answers, this shows that each command was carried out exactly
    // once: one lost would leave it below 80, one repeated would push it above.
    EXPECT_EQ(toggles, kClients);
}

// An instance that takes the command and hangs up without an answer is no
// success: the caller learns it was not answered, apart from "not running".
TEST_F(InstanceChannelTest, NoAnswerIsNotSuccess) {
    QString error;
    OmbryInstanceChannel::SendFailure failure{};
    // No socket exists yet, so this is the "not running" half of the distinction.
    EXPECT_EQ(OmbryInstanceChannel::send("toggle", &error, 1000, &failure), std::nullopt);
    EXPECT_EQ(failure, OmbryInstanceChannel::SendFailure::notRunning);

    struct Case {
        const char* name;
        QByteArray reply; // what the server sends before closing
    };
    // Answers in these tests end in a line end, so a lone "o" is the start of one that was cut off
    // and must not pass as an answer.
    for (const Case& c :
         {Case{"closed silently", QByteArray()}, Case{"closed mid-answer", QByteArray("o")}}) {
        const QString path = OmbryInstanceChannel::socketPath();
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        ::unlink(address.sun_path);
        ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Listening before the thread starts lets the client's connection queue up even if
        // accept() has not been reached yet.
        ASSERT_EQ(::listen(server, 4), 0);
        std::thread rude([&] {
            const int fd = ::accept(server, nullptr, nullptr);
            char buffer[64];
            // Reads the command before hanging up, so the case is a command taken but not
            // answered, not one that could not be delivered.
            [[maybe_unused]] const ssize_t got = ::read(fd, buffer, sizeof buffer);
            [[maybe_unused]] const ssize_t sent = ::write(fd, c.reply.constData(), c.reply.size());
            ::close(fd);
        });
        // Set back to the other value, so a noAnswer left from the round before cannot satisfy the
        // check below.
        failure = OmbryInstanceChannel::SendFailure::notRunning;
        EXPECT_EQ(OmbryInstanceChannel::send("toggle", &error, 5000, &failure), std::nullopt)
            << c.name;
        EXPECT_EQ(failure, OmbryInstanceChannel::SendFailure::noAnswer) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        rude.join();
        ::close(server);
        ::unlink(address.sun_path);
    }
}

// Without XDG_RUNTIME_DIR, whatever another user may have planted at the
// shared name in the temporary folder is never used: the socket goes to a
// private folder in the user's cache instead.
TEST_F(InstanceChannelTest, APlantedSharedFolderFallsBackToTheCache) {
    QTemporaryDir shared;
    QTemporaryDir cache;
    ASSERT_TRUE(shared.isValid() && cache.isValid());
    const QString name = shared.filePath(QStringLiteral("ulvenor-ombry-%1").arg(::getuid()));
    // A private folder by its permissions, 0700, so the row that links to it can be refused only
    // for being a link.
    const QString elsewhere = shared.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ::chmod(QFile::encodeName(elsewhere).constData(), 0700);
    struct Case {
        const char* name;
        // Run just before its own row is checked, since all rows use the same name and each needs
        // its own state there.
        std::function<void()> plant;
        bool shared; // whether the shared folder is used
    };
    const Case cases[] = {
        {"nothing there: made", [] {}, true},
        {"a link to a private folder", [&] { QFile::link(elsewhere, name); }, false},
        {"a folder others may enter",
         [&] {
             QDir().mkpath(name);
             ::chmod(QFile::encodeName(name).constData(), 0777);
         },
         false},
        {"a file",
         [&] {
             QFile file(name);
             (void)file.open(QIODevice::WriteOnly);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // QFile::remove takes away a file or a link, and the next line a folder. In this order a
        // link is gone before removeRecursively() could follow it and empty the folder it points
        // to.
        QFile::remove(name);
        QDir(name).removeRecursively();
        c.plant();
        QString error;
        const QString folder =
            OmbryInstanceChannel::socketFolder(QString(), shared.path(), cache.path(), &error);
        ASSERT_FALSE(folder.isEmpty()) << error.toStdString();
        if (c.shared) {
            EXPECT_EQ(folder, name);
        } else {
            // Only the start of the name is compared; what follows "run-" is left open.
            EXPECT_TRUE(folder.startsWith(cache.path() + "/ulvenor-ombry/run-"))
                << folder.toStdString();
        }
        struct stat info {};
        // lstat() describes a link itself instead of its target, so a link returned as the folder
        // would fail the S_ISDIR check.
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    // A runtime folder of ours wins; one others may enter does not.
    EXPECT_EQ(OmbryInstanceChannel::socketFolder(runtime.path(), shared.path(), cache.path()),
              runtime.path());
    ::chmod(QFile::encodeName(elsewhere).constData(), 0755);
    // Mode 0755 lets others read and enter but not write, and that is already enough to refuse the
    // folder.
    EXPECT_NE(OmbryInstanceChannel::socketFolder(elsewhere, shared.path(), cache.path()),
              elsewhere);
    // Nowhere usable: an error, not a folder someone else controls.
    QString error;
    // The plain file from the last row still sits at the shared name, so that place is refused,
    // and the empty cache path leaves nothing to fall back to.
    EXPECT_EQ(OmbryInstanceChannel::socketFolder(QString(), shared.path(), QString(), &error),
              QString());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(InstanceChannelTest, QuickAnswersDoNotWaitForABusyMainThread) {
    OmbryInstanceChannel channel;
    std::atomic<int> handled = 0;
    ASSERT_TRUE(channel.listen(
        [&](const QString& command) {
            ++handled;
            return command == "toggle" ? QStringLiteral("ok\n") : QStringLiteral("main\n");
        },
        nullptr,
        [](const QString& command) {
            return command == "status" ? std::optional<QString>(QStringLiteral("copy\n"))
                                       : std::nullopt;
        }));

    // This thread never runs its event loop while the clients ask: it stands
    // for a main thread waiting on the window server.
    std::optional<QString> toggled;
    std::atomic<bool> toggleDone = false;
    std::thread toggler([&] {
        toggled = OmbryInstanceChannel::send("toggle", nullptr, 20000);
        toggleDone = true;
    });
    std::vector<std::optional<QString>> statuses(5);
    std::thread asker([&] {
        for (auto& status : statuses) {
            status = OmbryInstanceChannel::send("status", nullptr, 5000);
        }
    });
    asker.join();
    for (const auto& status : statuses) {
        EXPECT_EQ(status, QStringLiteral("copy\n"));
    }
    EXPECT_FALSE(toggleDone);
    EXPECT_EQ(handled, 0);

    // Once the main thread turns again, the waiting command is answered there.
    serveUntil(toggleDone);
    toggler.join();
    EXPECT_EQ(toggled, QStringLiteral("ok\n"));
    EXPECT_EQ(handled, 1);
    // A command without a quick answer still goes to the main thread.
    EXPECT_EQ(ask("show-menu"), QStringLiteral("main\n"));
}

TEST_F(InstanceChannelTest, ACommandWhoseClientGaveUpIsNotCarriedOut) {
    OmbryInstanceChannel channel;
    std::atomic<int> handled = 0;
    ASSERT_TRUE(channel.listen([&](const QString&) {
        ++handled;
        return QStringLiteral("ok\n");
    }));
    // The client gives up while the main thread is busy; when the main
    // thread turns, the command is dropped rather than run behind its back.
    QString error;
    OmbryInstanceChannel::SendFailure failure{};
    std::thread client([&] {
        EXPECT_EQ(OmbryInstanceChannel::send("toggle", &error, 300, &failure), std::nullopt);
    });
    client.join();
    EXPECT_EQ(failure, OmbryInstanceChannel::SendFailure::noAnswer);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(ask("toggle"), QStringLiteral("ok\n"));
    EXPECT_EQ(handled, 1);
}
