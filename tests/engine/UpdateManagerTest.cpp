/*
 * Tests the update manager with a fake updater and checks the rules that decide whether a build
 * may update at all. A Harness passes the manager a factory, so a test can see whether an updater
 * was created, which feed it was given and which calls reached it. The updater's can-check state
 * travels from the fake, on whichever thread reports it, through the event loop to the manager.
 * Tests therefore have to process events before they expect a new state.
 */
#include "engine/OmbryUpdateManager.h"

#include "OmbryBuildInfo.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

const QString host = QStringLiteral("updates.ulvenor.com");
const QString feed = QStringLiteral("https://updates.ulvenor.com/linux/stable.xml");

// Key lengths of 31, 32 and 33 bytes all encode to 44 Base64 characters, so the rows with a wrong
// key length can be told apart only by decoding the text or by its padding, not by counting
// characters.
QString keyOfLength(int bytes) {
    return QString::fromLatin1(QByteArray(bytes, '\x5A').toBase64());
}

OmbryUpdateManager::Configuration validBundle() {
    return {QStringLiteral("stable"), QStringLiteral("com.ulvenor.ombry"), feed, keyOfLength(32)};
}

// The key is left empty on the expected side, yet the complete configuration passes, so the key is
// judged by its form alone and not compared with a build value.
OmbryUpdateManager::Configuration expectedFor(const OmbryUpdateManager::Configuration& bundle) {
    return {bundle.channel, bundle.bundleIdentifier, bundle.feedUrl, QString()};
}

/// An updater whose can-check state the test sets, from any thread.
class FakeUpdater final : public SoftwareUpdater {
public:
    void start() override { ++starts; }
    void clearStoredFeedUrl() override { ++clears; }
    bool canCheckForUpdates() const override { return canCheck.load(); }
    void checkForUpdates() override { ++checks; }
    // The lock is shared with report, so the observer cannot be replaced while another thread is
    // calling it.
    void setCanCheckObserver(std::function<void()> o) override {
        std::lock_guard lock(mutex);
        observer = std::move(o);
    }

    // The value is stored before the observer runs, so an observer that asks canCheckForUpdates
    // sees the new state. The observer runs on the calling thread with the mutex held; calling
    // setCanCheckObserver from inside it would deadlock.
    void report(bool value) {
        canCheck = value;
        std::lock_guard lock(mutex);
        if (observer) {
            observer();
        }
    }

    // Atomic because a test writes it from a reporter thread while the manager may read it on the
    // main thread.
    std::atomic<bool> canCheck{false};
    int starts = 0;
    int clears = 0;
    int checks = 0;
    std::mutex mutex;
    std::function<void()> observer;
};

// The factory lambda captures this, so a Harness must stay where it was constructed.
struct Harness {
    explicit Harness(const OmbryUpdateManager::Configuration& bundle)
        : manager(bundle, expectedFor(bundle), host, [this](const SoftwareUpdater::Feed& f) {
              ++created;
              givenFeed = f;
              auto updater = std::make_unique<FakeUpdater>();
              // Set before the updater is handed over, so the manager finds this state from the
              // start.
              updater->canCheck = initialCanCheck;
              // Ownership leaves with the returned pointer; fake is only a borrowed view and is
              // valid as long as the manager keeps the updater.
              fake = updater.get();
              return updater;
          }) {}

    // Read when the factory runs, so a test has to change it before startIfConfigured.
    bool initialCanCheck = true;
    int created = 0;
    SoftwareUpdater::Feed givenFeed;
    FakeUpdater* fake = nullptr;
    // Declared last so that the members the factory writes to are initialised before the manager
    // and destroyed after it.
    OmbryUpdateManager manager;
};

// Events are processed between the checks because awaited states arrive through the event loop;
// merely sleeping would never deliver them. After ten seconds it gives up and returns the
// condition's final value, so a failure shows as false instead of a hang.
bool waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return condition();
}

} // namespace

TEST(UpdateManager, ConfigurationCheck) {
    using C = OmbryUpdateManager::Configuration;
    // Each row edits the carried values; the build's values stay those of
    // validBundle() unless the row sets the feed on both sides (so that the
    // https and host tests are reached rather than the equality test).
    struct Row {
        const char* name;
        std::function<void(C& bundle, C& expected)> change;
        bool valid;
    };
    const auto feedOnBothSides = [](const char* url) {
        return [url](C& bundle, C& expected) {
            bundle.feedUrl = url;
            expected.feedUrl = url;
        };
    };
    // Most rows break one rule and leave the others intact. Adding "?x=1" to the feed keeps its
    // scheme and host good, so only the comparison with the build can reject it. The non-Base64
    // key is 43 letters and a "!", which keeps the usual 44 characters. The last row shows that
    // two empty configurations do not pass just because they are equal.
    const Row rows[] = {
        {"complete", [](C&, C&) {}, true},
        {"no channel", [](C& b, C&) { b.channel.clear(); }, false},
        {"other channel", [](C& b, C&) { b.channel = "beta"; }, false},
        {"no identifier", [](C& b, C&) { b.bundleIdentifier.clear(); }, false},
        {"other identifier", [](C& b, C&) { b.bundleIdentifier = "com.example.other"; }, false},
        {"no feed", [](C& b, C&) { b.feedUrl.clear(); }, false},
        {"feed not the build's", [](C& b, C&) { b.feedUrl += "?x=1"; }, false},
        {"plain http", feedOnBothSides("http://updates.ulvenor.com/linux/stable.xml"), false},
        {"upper-case scheme", feedOnBothSides("HTTPS://updates.ulvenor.com/stable.xml"), true},
        {"other host", feedOnBothSides("https://updates.example.com/stable.xml"), false},
        {"host as prefix", feedOnBothSides("https://updates.ulvenor.com.example.io/a"), false},
        {"no host", feedOnBothSides("https:///stable.xml"), false},
        {"not a url", feedOnBothSides("https://exa mple/%%"), false},
        {"no key", [](C& b, C&) { b.publicKey.clear(); }, false},
        {"31-byte key", [](C& b, C&) { b.publicKey = keyOfLength(31); }, false},
        {"33-byte key", [](C& b, C&) { b.publicKey = keyOfLength(33); }, false},
        {"key not Base64", [](C& b, C&) { b.publicKey = QString(43, 'A') + "!"; }, false},
        {"key with white space", [](C& b, C&) { b.publicKey = " " + keyOfLength(32); }, false},
        {"key not ASCII", [](C& b, C&) { b.publicKey = keyOfLength(32).replace(0, 1, "é"); },
         false},
        {"all empty on both sides",
         [](C& b, C& e) {
             b = C();
             e = C();
         },
         false},
    };
    for (const Row& row : rows) {
        C bundle = validBundle();
        // Derived before the row's change, so an edit to the bundle alone produces a mismatch.
        C expected = expectedFor(bundle);
        row.change(bundle, expected);
        EXPECT_EQ(OmbryUpdateManager::isValid(bundle, expected, host), row.valid) << row.name;
    }
}

TEST(UpdateManager, DefaultBuildIsNotConfigured) {
    OmbryUpdateManager& shared = OmbryUpdateManager::shared();
    EXPECT_EQ(shared.updateChannel(), QString::fromUtf8(OmbryBuildInfo::updateChannel));
    // A build that carries a channel skips these checks, because startIfConfigured could then
    // start a real updater.
    if (QByteArray(OmbryBuildInfo::updateChannel).isEmpty()) {
        EXPECT_FALSE(shared.configurationIsValid());
        shared.startIfConfigured();
        EXPECT_FALSE(shared.isStarted());
        shared.checkForUpdates(); // harmless without an updater
        EXPECT_FALSE(shared.canCheckForUpdates());
    }
}

TEST(UpdateManager, InvalidConfigurationNeverStartsTheUpdater) {
    OmbryUpdateManager::Configuration bundle = validBundle();
    // Changed before the Harness copies it into the expected values, so both sides agree and the
    // plain http scheme is what makes it invalid.
    bundle.feedUrl = "http://updates.ulvenor.com/linux/stable.xml";
    Harness harness(bundle);
    EXPECT_FALSE(harness.manager.configurationIsValid());
    harness.manager.startIfConfigured();
    harness.manager.checkForUpdates();
    // Gives queued work a chance to run, so that a late start would be caught too.
    QCoreApplication::processEvents();
    EXPECT_EQ(harness.created, 0);
    EXPECT_FALSE(harness.manager.canCheckForUpdates());
}

TEST(UpdateManager, StartsOnceWithTheCarriedFeed) {
    Harness harness(validBundle());
    ASSERT_TRUE(harness.manager.configurationIsValid());
    harness.manager.startIfConfigured();
    harness.manager.startIfConfigured();
    EXPECT_EQ(harness.created, 1);
    ASSERT_NE(harness.fake, nullptr);
    EXPECT_EQ(harness.fake->starts, 1);
    EXPECT_EQ(harness.fake->clears, 1);
    EXPECT_EQ(harness.givenFeed.url, feed);
    // The updater receives the decoded 32 bytes, not the Base64 text of the configuration.
    EXPECT_EQ(harness.givenFeed.publicKey, QByteArray(32, '\x5A'));
    // The initial state arrives on the next turn of the event loop.
    EXPECT_FALSE(harness.manager.canCheckForUpdates());
    EXPECT_TRUE(waitFor([&] { return harness.manager.canCheckForUpdates(); }));
}

TEST(UpdateManager, MirrorsReportsFromOtherThreadsAndChecksOnlyWhenPossible) {
    Harness harness(validBundle());
    harness.initialCanCheck = false;
    harness.manager.startIfConfigured();
    int changes = 0;
    QObject::connect(&harness.manager, &OmbryUpdateManager::objectDidChange, [&] { ++changes; });
    // Delivers the initial state, which is false and equals what the manager already has. It must
    // not count as a change, as the total below is 1.
    QCoreApplication::processEvents();
    EXPECT_FALSE(harness.manager.canCheckForUpdates());

    harness.manager.checkForUpdates();
    EXPECT_EQ(harness.fake->checks, 0);

    std::thread reporter([&] { harness.fake->report(true); });
    // After the join the report has certainly been made, so a state that is still false shows that
    // it is waiting in the event loop.
    reporter.join();
    // Not applied on the reporting thread: only after the hop to this one.
    EXPECT_FALSE(harness.manager.canCheckForUpdates());
    EXPECT_TRUE(waitFor([&] { return harness.manager.canCheckForUpdates(); }));
    EXPECT_EQ(changes, 1);

    harness.manager.checkForUpdates();
    EXPECT_EQ(harness.fake->checks, 1);

    harness.fake->report(false);
    EXPECT_TRUE(waitFor([&] { return !harness.manager.canCheckForUpdates(); }));
}

TEST(UpdateManager, ShippedUpdaterNeverOffersACheck) {
    const std::unique_ptr<SoftwareUpdater> updater = SoftwareUpdater::create({feed, {}});
    ASSERT_NE(updater, nullptr);
    updater->start();
    EXPECT_FALSE(updater->canCheckForUpdates());
}
