// The update check against a local https server with a throw-away authority:
// what is offered, what is refused and why, and the updater around it.
#include "LocalHttpsServer.h"

#include "app/updates/NetworkSoftwareUpdater.h"
#include "app/updates/OmbryAppcast.h"
#include "app/updates/OmbrySignature.h"
#include "app/updates/OmbryUpdateCheck.h"
#include "app/updates/OmbryVersion.h"
#include "platform/MemorySettingsStore.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonValue>
#include <QTcpServer>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>

namespace {

/// An Ed25519 key pair made for one test.
class SigningKey {
public:
    SigningKey() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {}

    QByteArray publicKey() const {
        QByteArray raw(32, '\0');
        size_t size = 32;
        EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<unsigned char*>(raw.data()),
                                    &size);
        return raw;
    }

    QByteArray sign(const QByteArray& message) const {
        QByteArray signature(64, '\0');
        size_t size = 64;
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                              &EVP_MD_CTX_free);
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get());
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<size_t>(message.size()));
        return signature;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

struct FeedItem {
    QString version;
    QString channel;
    QString url;
    qint64 length;
    QByteArray signature;
};

QByteArray feed(const QList<FeedItem>& items) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<rss version=\"2.0\" xmlns:ombry=\"https://ulvenor.com/xml/ombry-updates\">"
                     "<channel><title>ULVENOR OMBRY</title>";
    for (const FeedItem& item : items) {
        xml += "<item><title>ULVENOR OMBRY " + item.version.toUtf8() + "</title>";
        xml += "<ombry:version>" + item.version.toUtf8() + "</ombry:version>";
        if (!item.channel.isEmpty()) {
            xml += "<ombry:channel>" + item.channel.toUtf8() + "</ombry:channel>";
        }
        xml += "<description>Sharper glass.</description>";
        xml += "<enclosure url=\"" + item.url.toUtf8() + "\" length=\"" +
               QByteArray::number(item.length) +
               "\" type=\"application/vnd.debian.binary-package\" ombry:edSignature=\"" +
               item.signature.toBase64() + "\"/></item>";
    }
    xml += "</channel></rss>";
    return xml;
}

class UpdateCheckTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(server.isReady()) << server.error().toStdString();
        package = QByteArray(20000, 'p') + QByteArrayLiteral("package end");
    }

    OmbryUpdateSource source() const {
        OmbryUpdateSource s;
        s.feedUrl = QUrl(server.url(QStringLiteral("/appcast.xml")));
        s.host = QStringLiteral("127.0.0.1");
        s.publicKey = key.publicKey();
        s.channel = QStringLiteral("stable");
        s.currentVersion = QStringLiteral("0.4.8");
        s.extraAuthorities = {server.authority()};
        s.transferTimeoutMs = 20000;
        return s;
    }

    /// Serves a feed offering version with the package at path, signed by
    /// signer over signed.
    void offer(const QString& version, const SigningKey& signer, const QByteArray& signedBytes,
               const QString& path = QStringLiteral("/ulvenor-ombry_0.5.0_amd64.deb")) {
        server.setResponse(QStringLiteral("/appcast.xml"),
                           {200,
                            feed({{version, QStringLiteral("stable"), server.url(path),
                                   package.size(), signer.sign(signedBytes)}}),
                            std::nullopt});
        server.setResponse(path, {200, package, std::nullopt});
    }

    static OmbryUpdateResult runCheck(const OmbryUpdateSource& source) {
        OmbryUpdateCheck check(source);
        std::optional<OmbryUpdateResult> result;
        QEventLoop loop;
        QObject::connect(&check, &OmbryUpdateCheck::finished, [&](const OmbryUpdateResult& r) {
            result = r;
            loop.quit();
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        check.start();
        loop.exec();
        EXPECT_TRUE(result.has_value()) << "the check never finished";
        return result.value_or(OmbryUpdateResult{});
    }

    LocalHttpsServer server;
    SigningKey key;
    QByteArray package;
};

TEST(VersionTest, ComparesNumbersPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    for (const Case& c : {Case{"1.10", "1.9", 1}, Case{"1.2", "1.2.0", 0}, Case{"0.4.8", "0.5", -1},
                          Case{"2.0", "10.0", -1}, Case{"1.3-beta2", "1.3", -1},
                          Case{"1.3-beta2", "1.3-beta1", 1}, Case{"0.10.0", "0.9.99", 1}}) {
        EXPECT_EQ(ombryCompareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.order)
            << c.a << " vs " << c.b;
    }
    for (const char* bad : {"", "1..2", "v1.2", "1.2-", "1.x", "1.2.3.4.5.6.7.8.9.10000000000"}) {
        EXPECT_FALSE(ombryIsVersion(QString::fromLatin1(bad))) << bad;
    }
}

TEST(AppcastTest, ParsesItemsAndPicksTheNewestOfTheChannel) {
    const QByteArray signature(64, 's');
    const QByteArray document = feed({
        {QStringLiteral("1.9"), QStringLiteral("stable"), QStringLiteral("https://h/a.deb"), 10,
         signature},
        {QStringLiteral("1.10"), QStringLiteral("stable"), QStringLiteral("https://h/b.deb"), 10,
         signature},
        {QStringLiteral("2.0"), QStringLiteral("beta"), QStringLiteral("https://h/c.deb"), 10,
         signature},
        // Invalid items are skipped: no length, a short signature.
        {QStringLiteral("3.0"), QString(), QStringLiteral("https://h/d.deb"), 0, signature},
        {QStringLiteral("4.0"), QString(), QStringLiteral("https://h/e.deb"), 10,
         QByteArray(12, 's')},
    });
    const std::optional<QList<OmbryAppcastItem>> items = OmbryAppcast::parse(document);
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 3);
    EXPECT_EQ(items->at(1).notes, "Sharper glass.");
    EXPECT_EQ(items->at(1).signature, signature);
    EXPECT_EQ(OmbryAppcast::newest(*items, QStringLiteral("stable"))->version, "1.10");
    EXPECT_EQ(OmbryAppcast::newest(*items, QStringLiteral("beta"))->version, "2.0");
    EXPECT_FALSE(OmbryAppcast::newest(*items, QStringLiteral("nightly")).has_value());

    for (const char* bad : {"", "<rss>", "<html><body/></html>", "<rss><channel><item></rss>"}) {
        EXPECT_FALSE(OmbryAppcast::parse(QByteArray(bad)).has_value()) << bad;
    }
}

TEST(SignatureTest, AcceptsOnlyTheKeysOwnSignatureOfTheSameBytes) {
    const SigningKey key;
    const SigningKey other;
    const QByteArray message("the package");
    EXPECT_TRUE(ombryVerifyEd25519(key.publicKey(), message, key.sign(message)));
    EXPECT_FALSE(ombryVerifyEd25519(key.publicKey(), message + "!", key.sign(message)));
    EXPECT_FALSE(ombryVerifyEd25519(key.publicKey(), message, other.sign(message)));
    EXPECT_FALSE(ombryVerifyEd25519(key.publicKey().left(31), message, key.sign(message)));
    EXPECT_FALSE(ombryVerifyEd25519(key.publicKey(), message, key.sign(message).left(63)));
}

TEST_F(UpdateCheckTest, ANewerSignedPackageIsOffered) {
    offer(QStringLiteral("0.5.0"), key, package);
    const OmbryUpdateResult result = runCheck(source());
    EXPECT_EQ(result.kind, OmbryUpdateResult::Kind::available) << result.errorKey.toStdString();
    EXPECT_EQ(result.item.version, "0.5.0");
    EXPECT_EQ(result.package, package);
}

TEST_F(UpdateCheckTest, AnOlderOrEqualReleaseIsUpToDateWithoutDownloading) {
    for (const QString& version :
         {QStringLiteral("0.4.8"), QStringLiteral("0.4.7"), QStringLiteral("0.4.8.0")}) {
        offer(version, key, package, QStringLiteral("/old.deb"));
        const OmbryUpdateResult result = runCheck(source());
        EXPECT_EQ(result.kind, OmbryUpdateResult::Kind::upToDate) << version.toStdString();
    }
    EXPECT_EQ(server.hits(QStringLiteral("/old.deb")), 0);
}

TEST_F(UpdateCheckTest, RefusesWithItsMessage) {
    const SigningKey stranger;
    struct Case {
        const char* name;
        std::function<void(UpdateCheckTest&, OmbryUpdateSource&)> arrange;
        QString expected;
    };
    const std::vector<Case> cases{
        {"signed by another key",
         [&](UpdateCheckTest& t, OmbryUpdateSource&) {
             t.offer(QStringLiteral("0.5.0"), stranger, t.package);
         },
         OmbryUpdateCheck::badSignature},
        {"tampered package",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             t.offer(QStringLiteral("0.5.0"), t.key, t.package);
             QByteArray tampered = t.package;
             tampered[100] = 'X';
             t.server.setResponse(QStringLiteral("/ulvenor-ombry_0.5.0_amd64.deb"),
                                  {200, tampered, std::nullopt});
         },
         OmbryUpdateCheck::badSignature},
        {"truncated download",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             t.offer(QStringLiteral("0.5.0"), t.key, t.package);
             t.server.setResponse(QStringLiteral("/ulvenor-ombry_0.5.0_amd64.deb"),
                                  {200, t.package.left(5000), t.package.size()});
         },
         OmbryUpdateCheck::downloadIncomplete},
        {"plain http feed",
         [](UpdateCheckTest& t, OmbryUpdateSource& s) {
             t.offer(QStringLiteral("0.5.0"), t.key, t.package);
             s.feedUrl.setScheme(QStringLiteral("http"));
         },
         OmbryUpdateCheck::addressNotAllowed},
        {"package on another host",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             t.server.setResponse(
                 QStringLiteral("/appcast.xml"),
                 {200,
                  feed({{QStringLiteral("0.5.0"), QString(),
                         QStringLiteral("https://localhost:%1/p.deb").arg(t.server.port()),
                         t.package.size(), t.key.sign(t.package)}}),
                  std::nullopt});
         },
         OmbryUpdateCheck::addressNotAllowed},
        {"oversized feed",
         [](UpdateCheckTest& t, OmbryUpdateSource& s) {
             t.offer(QStringLiteral("0.5.0"), t.key, t.package);
             s.maxFeedBytes = 200;
         },
         OmbryUpdateCheck::feedTooLarge},
        {"malformed feed",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             t.server.setResponse(QStringLiteral("/appcast.xml"),
                                  {200, QByteArrayLiteral("<rss><channel><item>"), std::nullopt});
         },
         OmbryUpdateCheck::feedMalformed},
        {"untrusted certificate",
         [](UpdateCheckTest& t, OmbryUpdateSource& s) {
             t.offer(QStringLiteral("0.5.0"), t.key, t.package);
             s.extraAuthorities.clear();
         },
         OmbryUpdateCheck::badCertificate},
        {"server error",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             t.server.setResponse(QStringLiteral("/appcast.xml"),
                                  {500, QByteArrayLiteral("oops"), std::nullopt});
         },
         OmbryUpdateCheck::serverError},
    };
    for (const Case& c : cases) {
        OmbryUpdateSource s = source();
        c.arrange(*this, s);
        const OmbryUpdateResult result = runCheck(s);
        EXPECT_EQ(result.kind, OmbryUpdateResult::Kind::failed) << c.name;
        EXPECT_EQ(result.errorKey, c.expected) << c.name;
        EXPECT_TRUE(result.package.isEmpty()) << c.name;
    }
}

TEST_F(UpdateCheckTest, NoServerMeansUnreachable) {
    OmbryUpdateSource s = source();
    {
        // A port that was just free.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        s.feedUrl.setPort(probe.serverPort());
    }
    const OmbryUpdateResult result = runCheck(s);
    EXPECT_EQ(result.errorKey, OmbryUpdateCheck::unreachable);
}

TEST_F(UpdateCheckTest, TheUpdaterRunsOneCheckAtATimeAndReportsItsOutcome) {
    offer(QStringLiteral("0.5.0"), key, package);
    MemorySettingsStore store;
    QList<std::pair<OmbryUpdateResult::Kind, bool>> shown;
    QEventLoop loop;
    NetworkSoftwareUpdater updater(source(), store,
                                   [&](const OmbryUpdateResult& result, bool userInitiated) {
                                       shown.append({result.kind, userInitiated});
                                       loop.quit();
                                   });
    int notifications = 0;
    updater.setCanCheckObserver([&] { ++notifications; });
    EXPECT_FALSE(updater.canCheckForUpdates()) << "not before it starts";
    updater.start();
    ASSERT_TRUE(updater.canCheckForUpdates());

    updater.checkForUpdates();
    EXPECT_FALSE(updater.canCheckForUpdates());
    updater.checkForUpdates(); // ignored while the first runs
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();

    EXPECT_EQ(server.hits(QStringLiteral("/appcast.xml")), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().first, OmbryUpdateResult::Kind::available);
    EXPECT_TRUE(shown.first().second);
    EXPECT_TRUE(updater.canCheckForUpdates());
    EXPECT_GE(notifications, 2);
}

TEST_F(UpdateCheckTest, AutomaticChecksOnlyAfterOptInAndAtMostDaily) {
    server.setResponse(QStringLiteral("/appcast.xml"), {200, feed({}), std::nullopt});
    MemorySettingsStore store;
    QDateTime now = QDateTime::fromSecsSinceEpoch(1750000000, Qt::UTC);
    int shown = 0;
    NetworkSoftwareUpdater updater(
        source(), store, [&](const OmbryUpdateResult&, bool) { ++shown; }, [&] { return now; });
    updater.start();
    auto settle = [&] {
        QDeadlineTimer deadline(30000);
        while (updater.isChecking() && !deadline.hasExpired()) {
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
    };

    updater.checkIfDue();
    EXPECT_FALSE(updater.isChecking()) << "no automatic check without the opt-in";
    EXPECT_FALSE(updater.automaticallyChecks());

    updater.setAutomaticallyChecks(true); // opting in checks when due
    EXPECT_TRUE(store.object(NetworkSoftwareUpdater::automaticChecksKey)->toBool());
    EXPECT_TRUE(updater.isChecking());
    settle();
    EXPECT_EQ(server.hits(QStringLiteral("/appcast.xml")), 1);

    now = now.addSecs(23 * 3600);
    updater.checkIfDue();
    EXPECT_FALSE(updater.isChecking()) << "less than a day later";
    now = now.addSecs(3600);
    updater.checkIfDue();
    EXPECT_TRUE(updater.isChecking());
    settle();
    EXPECT_EQ(server.hits(QStringLiteral("/appcast.xml")), 2);
    EXPECT_EQ(shown, 0) << "automatic checks say nothing when nothing is new";
}

} // namespace
