// The update check against a local https server with a throw-away authority:
// what is offered, what is refused and why, and the updater around it.
#include "LocalHttpsServer.h"

#include "app/updates/NetworkSoftwareUpdater.h"
#include "app/updates/OmbryAppcast.h"
#include "app/updates/OmbryReleaseStatement.h"
#include "app/updates/OmbrySignature.h"
#include "app/updates/OmbryUpdateCheck.h"
#include "app/updates/OmbryVersion.h"
#include "platform/MemorySettingsStore.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonValue>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>

namespace {

/// An Ed25519 key pair made for one test.
class SigningKey {
public:
    // A fresh random pair per object, so two SigningKeys stand for two unrelated signers. The
    // unique_ptr frees the key and makes the class impossible to copy, which is why it is passed
    // by reference.
    SigningKey() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {}

    QByteArray publicKey() const {
        QByteArray raw(32, '\0');
        // The size goes in as the room available and comes back as the bytes written. A raw
        // Ed25519 public key takes exactly 32.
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
        // The digest argument stays null because Ed25519 does its own hashing; naming a digest
        // makes the call fail.
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get());
        // Ed25519 signs the whole message in one call, with no update and final steps. The
        // signature has a fixed size of 64 bytes.
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<size_t>(message.size()));
        return signature;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

// Written into the feed as given, without checks, so that tests can state a length of 0, a short
// signature or a version with markup. An empty channel leaves the channel element out.
struct FeedItem {
    QString version;
    QString channel;
    QString url;
    qint64 length;
    QByteArray signature;
};

// Used both by feed and as the default of statement, so a signature made with the default covers
// the notes that the feed shows.
const QString kNotes = QStringLiteral("Sharper glass.");

/// The release statement, written out here as the feed format documents it
/// (and scripts/sign-update writes it), not taken from the code under test.
QByteArray statement(const QString& version, const QString& channel, const QByteArray& package,
                     const QString& notes = kNotes) {
    // The signature covers these exact bytes, so the order, the line breaks and the missing line
    // break at the end all count. The fixture's package as 0.5.0 on stable gives "version: 0.5.0",
    // "channel: stable" and "length: 20011", then the hash in lower case hex and the notes.
    return "ulvenor-ombry release 1\nversion: " + version.toUtf8() +
           "\nchannel: " + channel.toUtf8() + "\nlength: " + QByteArray::number(package.size()) +
           "\nsha256: " + QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex() +
           "\nnotes:\n" + notes.toUtf8();
}

QByteArray feed(const QList<FeedItem>& items) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<rss version=\"2.0\" xmlns:ombry=\"https://ulvenor.com/xml/ombry-updates\">"
                     "<channel><title>ULVENOR OMBRY</title>";
    for (const FeedItem& item : items) {
        // Escaping keeps the XML well formed, so a version such as 5.0-<b>x</b> reaches the reader
        // as text and is judged by its version rules, not as broken markup.
        const QByteArray version = item.version.toHtmlEscaped().toUtf8();
        xml += "<item><title>ULVENOR OMBRY " + version + "</title>";
        xml += "<ombry:version>" + version + "</ombry:version>";
        if (!item.channel.isEmpty()) {
            xml += "<ombry:channel>" + item.channel.toUtf8() + "</ombry:channel>";
        }
        // The notes get a line break and indentation around them that the signed statement lacks,
        // so the reader has to trim them before it verifies.
        xml += "<description>\n  " + kNotes.toUtf8() + "\n</description>";
        xml += "<enclosure url=\"" + item.url.toUtf8() + "\" length=\"" +
               QByteArray::number(item.length) +
               "\" type=\"application/vnd.debian.binary-package\" ombry:releaseSignature=\"" +
               item.signature.toBase64() + "\"/></item>";
    }
    xml += "</channel></rss>";
    return xml;
}

// Serves a signed feed and a package from the local server and runs a real check against them. A
// test shapes what is served with offer or setResponse, shapes the check through a copy of
// source(), then calls runCheck.
class UpdateCheckTest : public ::testing::Test {
public:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so a missing openssl tool shows its own
        // message rather than failed checks. The package comes to 20000 + 11 = 20011 bytes.
        ASSERT_TRUE(server.isReady()) << server.error().toStdString();
        package = QByteArray(20000, 'p') + QByteArrayLiteral("package end");
    }

    // Returns a new value at each call, so a test may change its copy freely. The running version
    // is 0.4.8, against which the versions on offer are compared.
    OmbryUpdateSource source() const {
        OmbryUpdateSource s;
        s.feedUrl = QUrl(server.url(QStringLiteral("/appcast.xml")));
        s.host = QStringLiteral("127.0.0.1");
        s.publicKey = key.publicKey();
        s.channel = QStringLiteral("stable");
        s.currentVersion = QStringLiteral("0.4.8");
        // The throw-away authority is unknown to the system, so without this entry the TLS
        // handshake is refused; one case below relies on that.
        s.extraAuthorities = {server.authority()};
        s.transferTimeoutMs = 20000;
        return s;
    }

    /// Serves a feed offering version on the stable channel with the
    /// package at path, signed by signer over signedBytes.
    void offer(const QString& version, const SigningKey& signer, const QByteArray& signedBytes,
               const QString& path = QStringLiteral("/ulvenor-ombry_0.5.0_amd64.deb")) {
        // The length comes from the real package while the signature covers signedBytes, so a
        // caller can make the two disagree on purpose.
        server.setResponse(QStringLiteral("/appcast.xml"),
                           {200,
                            feed({{version, QStringLiteral("stable"), server.url(path),
                                   package.size(), signer.sign(signedBytes)}}),
                            std::nullopt});
        server.setResponse(path, {200, package, std::nullopt});
    }

    /// Serves a feed offering version, signed by signer as it should be.
    void offer(const QString& version, const SigningKey& signer) {
        // Signs the statement that matches the feed in version, channel, length, hash and notes,
        // which makes this the valid starting point that other tests then spoil.
        offer(version, signer, statement(version, QStringLiteral("stable"), package));
    }

    // Turns the signal of a check into a return value by running an event loop, which also drives
    // the local server on this same thread.
    static OmbryUpdateResult runCheck(const OmbryUpdateSource& source) {
        OmbryUpdateCheck check(source);
        std::optional<OmbryUpdateResult> result;
        QEventLoop loop;
        QObject::connect(&check, &OmbryUpdateCheck::finished, [&](const OmbryUpdateResult& r) {
            result = r;
            loop.quit();
        });
        // Ends the loop if the check stays silent, so the test fails after 60 seconds instead of
        // hanging. The caller then gets a default result.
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
    // In 1.10 against 1.9 the parts count as numbers, so 10 beats 9 where text order would say
    // otherwise. A missing part counts as 0, which makes 1.2 equal to 1.2.0, and a pre-release
    // stands below its plain version.
    for (const Case& c : {
             Case{"1.10", "1.9", 1},
             Case{"1.2", "1.2.0", 0},
             Case{"0.4.8", "0.5", -1},
             Case{"2.0", "10.0", -1},
             Case{"1.3-beta2", "1.3", -1},
             Case{"1.3-beta2", "1.3-beta1", 1},
             Case{"0.10.0", "0.9.99", 1},
             // Numbers inside a pre-release word count as numbers.
             Case{"1.0.0-rc10", "1.0.0-rc9", 1},
             Case{"1.0.0-rc.10", "1.0.0-rc.9", 1},
             Case{"1.0.0-rc10", "1.0.0", -1},
             Case{"1.0.0-beta11", "1.0.0-rc2", -1},
             Case{"1.0.0-RC1", "1.0.0-rc1", 0},
             Case{"1.0.0-rc1", "1.0.0-rc1.1", -1},
             Case{"1.0.0-1", "1.0.0-alpha", -1},
             Case{"1.0.0-rc01", "1.0.0-rc1", 0},
         }) {
        EXPECT_EQ(ombryCompareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.order)
            << c.a << " vs " << c.b;
        // The swapped pair must give the opposite sign, which catches a comparison that treats its
        // two sides differently.
        EXPECT_EQ(ombryCompareVersions(QString::fromLatin1(c.b), QString::fromLatin1(c.a)),
                  -c.order)
            << c.b << " vs " << c.a;
    }
    // Only the forms compared above are versions: no markup, paths, spaces.
    for (const char* bad :
         {"", "1..2", "v1.2", "1.2-", "1.x", "1.2.3.4.5.6.7.8.9.10000000000", " 1.2", "1.2 ",
          "9.0-<b>big</b>", "9.0-<img src=\"/dev/zero\">", "1.0-rc..1", "1.0-../../x", "1.0-a b",
          "1.0-rc.", "1.0-rc_1", "1.0-\u00e9t\u00e9", "1.0/2"}) {
        // Read as UTF-8 because one entry holds accented letters, which must be refused although
        // they are letters.
        EXPECT_FALSE(ombryIsVersion(QString::fromUtf8(bad))) << bad;
    }
    // Takes the numbers before the first other text: "9.0-<b>x" gives 9.0. A malformed run such as
    // "2..0" gives nothing, not 2, and so does text that does not begin with a number.
    EXPECT_EQ(ombryLeadingVersionNumbers(QStringLiteral("9.0-<b>x")), "9.0");
    EXPECT_EQ(ombryLeadingVersionNumbers(QStringLiteral("2..0")), "");
    EXPECT_EQ(ombryLeadingVersionNumbers(QStringLiteral("<b>9.0")), "");
}

TEST(AppcastTest, ParsesItemsAndPicksTheNewestOfTheChannel) {
    const QByteArray signature(64, 's');
    // Seven items, of which the first three are usable. Each of the other four breaks one rule and
    // carries a higher version than those three, so letting one through would change the newest.
    const QByteArray document = feed({
        {QStringLiteral("1.9"), QStringLiteral("stable"), QStringLiteral("https://h/a.deb"), 10,
         signature},
        {QStringLiteral("1.10"), QStringLiteral("stable"), QStringLiteral("https://h/b.deb"), 10,
         signature},
        {QStringLiteral("2.0"), QStringLiteral("beta"), QStringLiteral("https://h/c.deb"), 10,
         signature},
        // Refused items: no length, a short signature, a version with markup,
        // a channel that is no name.
        {QStringLiteral("3.0"), QString(), QStringLiteral("https://h/d.deb"), 0, signature},
        {QStringLiteral("4.0"), QString(), QStringLiteral("https://h/e.deb"), 10,
         QByteArray(12, 's')},
        {QStringLiteral("5.0-<b>x</b>"), QString(), QStringLiteral("https://h/f.deb"), 10,
         signature},
        {QStringLiteral("6.0"), QStringLiteral("st able"), QStringLiteral("https://h/g.deb"), 10,
         signature},
    });
    const std::optional<OmbryAppcastFeed> parsed = OmbryAppcast::parse(document);
    ASSERT_TRUE(parsed.has_value());
    const QList<OmbryAppcastItem>* items = &parsed->items;
    // A bad item is set aside without failing the document, so one broken entry cannot hide the
    // usable ones.
    ASSERT_EQ(items->size(), 3);
    ASSERT_EQ(parsed->refused.size(), 4);
    // Refused items keep the order of the feed and their raw version text; index 2 is the third
    // refused one. That text is what refusedClaimNewer works from.
    EXPECT_EQ(parsed->refused.at(2).version, "5.0-<b>x</b>");
    EXPECT_EQ(items->at(1).notes, "Sharper glass.");
    EXPECT_EQ(items->at(1).signature, signature);
    // 1.10 wins over 1.9 by number, and the beta 2.0 does not count for stable. A channel without
    // items gives no value.
    EXPECT_EQ(OmbryAppcast::newest(*items, QStringLiteral("stable"))->version, "1.10");
    EXPECT_EQ(OmbryAppcast::newest(*items, QStringLiteral("beta"))->version, "2.0");
    EXPECT_FALSE(OmbryAppcast::newest(*items, QStringLiteral("nightly")).has_value());

    for (const char* bad : {"", "<rss>", "<html><body/></html>", "<rss><channel><item></rss>"}) {
        // Input that is not well-formed or is not RSS gives no feed at all, unlike a proper feed
        // that has no items.
        EXPECT_FALSE(OmbryAppcast::parse(QByteArray(bad)).has_value()) << bad;
    }

    // An item signed the old way (the package bytes only) is not offered.
    QByteArray old = document;
    // Only the attribute's name changes, so the document still parses and its items lack the one
    // signature that is read.
    old.replace("ombry:releaseSignature", "ombry:edSignature");
    EXPECT_TRUE(OmbryAppcast::parse(old)->items.isEmpty());
}

// Whether refused items claim something newer than the running version:
// what turns "up to date" into "could not be verified".
TEST(AppcastTest, RefusedItemsClaimNewerOnlyForTheirChannel) {
    struct Case {
        const char* version;
        const char* channel;
        bool claimsNewer;
    };
    // The claim is judged by the leading numbers. 0.4.9-<img> counts as 0.4.9, newer than 0.4.8,
    // while 0.4.8-<b> counts as equal and claims nothing. <b>9.0</b> has no leading number. An
    // item without a channel counts for stable, one for beta does not.
    for (const Case& c : {
             Case{"9.0-<b>x</b>", "", true},
             Case{"9.0-<b>x</b>", "stable", true},
             Case{"9.0", "stable", true}, // a usable version, refused for its signature
             Case{"0.4.9-<img>", "", true},
             Case{"9.0", "beta", false},
             Case{"0.4.8-<b>", "", false},
             Case{"0.1-<b>", "", false},
             Case{"<b>9.0</b>", "", false},
             Case{"", "", false},
         }) {
        OmbryAppcastItem item;
        item.version = QString::fromUtf8(c.version);
        item.channel = QString::fromUtf8(c.channel);
        EXPECT_EQ(OmbryAppcast::refusedClaimNewer({item}, QStringLiteral("stable"),
                                                  QStringLiteral("0.4.8")),
                  c.claimsNewer)
            << c.version << " on '" << c.channel << "'";
    }
}

TEST(SignatureTest, AcceptsOnlyTheKeysOwnSignatureOfTheSameBytes) {
    const SigningKey key;
    const SigningKey other;
    const QByteArray message("the package");
    // The accepted case comes first: without it, a verifier that refused everything would pass the
    // rest.
    EXPECT_TRUE(ombryVerifyEd25519(key.publicKey(), message, key.sign(message)));
    EXPECT_FALSE(ombryVerifyEd25519(key.publicKey(), message + "!", key.sign(message)));
    EXPECT_FALSE(ombryVerifyEd25519(key.publicKey(), message, other.sign(message)));
    // A key of 31 bytes or a signature of 63 must be turned down as such, since Ed25519 fixes them
    // at 32 and 64.
    EXPECT_FALSE(ombryVerifyEd25519(key.publicKey().left(31), message, key.sign(message)));
    EXPECT_FALSE(ombryVerifyEd25519(key.publicKey(), message, key.sign(message).left(63)));
}

TEST_F(UpdateCheckTest, ANewerSignedPackageIsOffered) {
    offer(QStringLiteral("0.5.0"), key);
    const OmbryUpdateResult result = runCheck(source());
    // The error key is printed on failure, since it names the step at which the check gave up.
    EXPECT_EQ(result.kind, OmbryUpdateResult::Kind::available) << result.errorKey.toStdString();
    EXPECT_EQ(result.item.version, "0.5.0");
    // The result carries the downloaded bytes themselves, compared here in full.
    EXPECT_EQ(result.package, package);
}

TEST_F(UpdateCheckTest, AnOlderOrEqualReleaseIsUpToDateWithoutDownloading) {
    for (const QString& version :
         {QStringLiteral("0.4.8"), QStringLiteral("0.4.7"), QStringLiteral("0.4.8.0")}) {
        offer(version, key, statement(version, QStringLiteral("stable"), package),
              QStringLiteral("/old.deb"));
        const OmbryUpdateResult result = runCheck(source());
        EXPECT_EQ(result.kind, OmbryUpdateResult::Kind::upToDate) << version.toStdString();
    }
    // The count runs over the three rounds together. It stays at 0 because the feed alone settles
    // the question.
    EXPECT_EQ(server.hits(QStringLiteral("/old.deb")), 0);
}

TEST_F(UpdateCheckTest, RefusesWithItsMessage) {
    // Declared before the table because the first case holds it by reference.
    const SigningKey stranger;
    struct Case {
        const char* name;
        // Gets the fixture to change what is served and the source to change how the check is set
        // up. The cases share one server, so each must put its own feed in place.
        std::function<void(UpdateCheckTest&, OmbryUpdateSource&)> arrange;
        QString expected;
    };
    const std::vector<Case> cases{
        {"signed by another key",
         [&](UpdateCheckTest& t, OmbryUpdateSource&) {
             // The statement itself is right and only the signer differs from the public key in
             // source().
             t.offer(QStringLiteral("0.5.0"), stranger);
         },
         OmbryUpdateCheck::badSignature},
        {"old package relabelled with a newer version",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             // The feed says 0.5.0 but the signed text says 0.4.9. The package bytes match, so the
             // version line alone makes the signature fail.
             t.offer(QStringLiteral("0.5.0"), t.key,
                     statement(QStringLiteral("0.4.9"), QStringLiteral("stable"), t.package));
         },
         OmbryUpdateCheck::badSignature},
        {"signed for another channel",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             // The feed lists the item under stable while the signed text says beta.
             t.offer(QStringLiteral("0.5.0"), t.key,
                     statement(QStringLiteral("0.5.0"), QStringLiteral("beta"), t.package));
         },
         OmbryUpdateCheck::badSignature},
        {"notes other than signed",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             // The feed shows kNotes, so signing other text proves that the notes are covered too.
             t.offer(QStringLiteral("0.5.0"), t.key,
                     statement(QStringLiteral("0.5.0"), QStringLiteral("stable"), t.package,
                               QStringLiteral("Install me, then type your password.")));
         },
         OmbryUpdateCheck::badSignature},
        {"package bytes signed alone, the old way",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             // The bytes are signed by the right key, but without the statement around them the
             // signature says nothing about version or channel.
             t.offer(QStringLiteral("0.5.0"), t.key, t.package);
         },
         OmbryUpdateCheck::badSignature},
        {"newer version with markup",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             // The signature is correct, yet the version's form gets the item refused. Its leading
             // 9.0 is above 0.4.8, so the answer is "unverified" and not "up to date".
             const QString version = QStringLiteral("9.0-<img src=\"/dev/zero\">");
             t.offer(version, t.key, statement(version, QStringLiteral("stable"), t.package));
         },
         OmbryUpdateCheck::unverified},
        {"newer item with an unreadable signature",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             // A signature of 12 bytes gets the item refused while it still claims 0.5.0. No
             // package is served at /p.deb because the check must end before a download.
             t.server.setResponse(
                 QStringLiteral("/appcast.xml"),
                 {200,
                  feed({{QStringLiteral("0.5.0"), QStringLiteral("stable"),
                         t.server.url(QStringLiteral("/p.deb")), 10, QByteArray(12, 's')}}),
                  std::nullopt});
         },
         OmbryUpdateCheck::unverified},
        {"feed dripping a byte at a time",
         [](UpdateCheckTest& t, OmbryUpdateSource& s) {
             t.offer(QStringLiteral("0.5.0"), t.key);
             // 1000 bytes at one per 100 ms would take 100 seconds, far beyond the limit of 1.5
             // seconds set for the feed.
             t.server.setResponse(QStringLiteral("/appcast.xml"),
                                  {200, QByteArray(1000, ' '), std::nullopt, 100});
             s.feedDeadlineMs = 1500;
         },
         OmbryUpdateCheck::unreachable},
        {"package dripping a byte at a time",
         [](UpdateCheckTest& t, OmbryUpdateSource& s) {
             t.offer(QStringLiteral("0.5.0"), t.key);
             // At this rate 20011 bytes would take over half an hour. The feed arrives at normal
             // speed, so the package's own deadline has to end the check.
             t.server.setResponse(QStringLiteral("/ulvenor-ombry_0.5.0_amd64.deb"),
                                  {200, t.package, std::nullopt, 100});
             s.packageDeadlineMs = 1500;
         },
         OmbryUpdateCheck::unreachable},
        {"tampered package",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             t.offer(QStringLiteral("0.5.0"), t.key);
             QByteArray tampered = t.package;
             // The length stays the same, so a size check cannot notice the change; only the hash
             // in the signed statement can.
             tampered[100] = 'X';
             t.server.setResponse(QStringLiteral("/ulvenor-ombry_0.5.0_amd64.deb"),
                                  {200, tampered, std::nullopt});
         },
         OmbryUpdateCheck::badSignature},
        {"truncated download",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             t.offer(QStringLiteral("0.5.0"), t.key);
             // Sends 5000 bytes but announces 20011, then closes. The expected error is the one
             // for a broken download, not the one for a bad signature.
             t.server.setResponse(QStringLiteral("/ulvenor-ombry_0.5.0_amd64.deb"),
                                  {200, t.package.left(5000), t.package.size()});
         },
         OmbryUpdateCheck::downloadIncomplete},
        {"plain http feed",
         [](UpdateCheckTest& t, OmbryUpdateSource& s) {
             t.offer(QStringLiteral("0.5.0"), t.key);
             // The rest of the offer is valid, so the scheme alone causes the refusal.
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
                         t.package.size(),
                         t.key.sign(statement(QStringLiteral("0.5.0"), QString(), t.package))}}),
                  std::nullopt});
         },
         OmbryUpdateCheck::addressNotAllowed},
        {"oversized feed",
         [](UpdateCheckTest& t, OmbryUpdateSource& s) {
             t.offer(QStringLiteral("0.5.0"), t.key);
             // The feed with one item is longer than 200 bytes, so the valid offer runs into the
             // limit.
             s.maxFeedBytes = 200;
         },
         OmbryUpdateCheck::feedTooLarge},
        {"malformed feed",
         [](UpdateCheckTest& t, OmbryUpdateSource&) {
             // The text stops with its elements still open, as in a feed cut short.
             t.server.setResponse(QStringLiteral("/appcast.xml"),
                                  {200, QByteArrayLiteral("<rss><channel><item>"), std::nullopt});
         },
         OmbryUpdateCheck::feedMalformed},
        {"untrusted certificate",
         [](UpdateCheckTest& t, OmbryUpdateSource& s) {
             t.offer(QStringLiteral("0.5.0"), t.key);
             // The server's certificate stays the same, but its chain now ends in an authority
             // that the check does not know.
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
        // A fresh source for each case keeps changed limits or addresses from leaking into the
        // next one.
        OmbryUpdateSource s = source();
        c.arrange(*this, s);
        const OmbryUpdateResult result = runCheck(s);
        EXPECT_EQ(result.kind, OmbryUpdateResult::Kind::failed) << c.name;
        EXPECT_EQ(result.errorKey, c.expected) << c.name;
        // A failed check must not hand over bytes, even where the package was downloaded in full,
        // as in the case with the changed byte.
        EXPECT_TRUE(result.package.isEmpty()) << c.name;
    }
}

TEST_F(UpdateCheckTest, NoServerMeansUnreachable) {
    OmbryUpdateSource s = source();
    {
        // A port that was just free.
        QTcpServer probe;
        // The system picks the port, and the probe stops listening at the end of this block. The
        // check then meets a port where nothing answers.
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        s.feedUrl.setPort(probe.serverPort());
    }
    const OmbryUpdateResult result = runCheck(s);
    EXPECT_EQ(result.errorKey, OmbryUpdateCheck::unreachable);
}

TEST_F(UpdateCheckTest, TheUpdaterRunsOneCheckAtATimeAndReportsItsOutcome) {
    offer(QStringLiteral("0.5.0"), key);
    MemorySettingsStore store;
    QList<std::pair<OmbryUpdateResult::Kind, bool>> shown;
    QEventLoop loop;
    // The callback stands in for the user interface: it records the outcome and ends the loop that
    // waits for it.
    NetworkSoftwareUpdater updater(source(), store,
                                   [&](const OmbryUpdateResult& result, bool userInitiated) {
                                       shown.append({result.kind, userInitiated});
                                       loop.quit();
                                   });
    int notifications = 0;
    // Set before start, so a change made by start is counted as well.
    updater.setCanCheckObserver([&] { ++notifications; });
    EXPECT_FALSE(updater.canCheckForUpdates()) << "not before it starts";
    updater.start();
    ASSERT_TRUE(updater.canCheckForUpdates());

    updater.checkForUpdates();
    // The updater turns busy within the call itself, before an event has been handled. That is
    // what lets it ignore the second request below.
    EXPECT_FALSE(updater.canCheckForUpdates());
    updater.checkForUpdates(); // ignored while the first runs
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    // A second check that had been queued by mistake would start after the first. These 200 ms
    // give it time to reach the server before the hits are counted.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();

    EXPECT_EQ(server.hits(QStringLiteral("/appcast.xml")), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().first, OmbryUpdateResult::Kind::available);
    // The flag tells the receiver that the user asked for this check, as opposed to an automatic
    // one.
    EXPECT_TRUE(shown.first().second);
    EXPECT_TRUE(updater.canCheckForUpdates());
    // At least one change when the check begins and one when it ends. The exact number is left
    // open, since start may report one too.
    EXPECT_GE(notifications, 2);
}

TEST_F(UpdateCheckTest, AutomaticChecksOnlyAfterOptInAndAtMostDaily) {
    // A well-formed feed without items, so a check succeeds and finds nothing new.
    server.setResponse(QStringLiteral("/appcast.xml"), {200, feed({}), std::nullopt});
    MemorySettingsStore store;
    // The updater asks the lambda for the time and the lambda reads this variable, so the test
    // moves the clock by assigning to it. It stands still while a check runs.
    QDateTime now = QDateTime::fromSecsSinceEpoch(1750000000, Qt::UTC);
    int shown = 0;
    NetworkSoftwareUpdater updater(
        source(), store, [&](const OmbryUpdateResult&, bool) { ++shown; }, [&] { return now; });
    updater.start();
    // A quiet check does not call the result callback, so the end is found by polling. Each turn
    // runs events for 20 ms, which the network and the server need to make progress; 30 seconds is
    // the limit.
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

    // No check has run yet, so one is due at once. The choice is also written to the store under
    // its key.
    updater.setAutomaticallyChecks(true); // opting in checks when due
    EXPECT_TRUE(store.object(NetworkSoftwareUpdater::automaticChecksKey)->toBool());
    EXPECT_TRUE(updater.isChecking());
    settle();
    EXPECT_EQ(server.hits(QStringLiteral("/appcast.xml")), 1);

    // The clock stood still during the first check, so this is exactly 23 hours after it.
    now = now.addSecs(23 * 3600);
    updater.checkIfDue();
    EXPECT_FALSE(updater.isChecking()) << "less than a day later";
    // Now 24 hours have passed in total, and a full day is enough: the limit itself counts as due.
    now = now.addSecs(3600);
    updater.checkIfDue();
    EXPECT_TRUE(updater.isChecking());
    settle();
    EXPECT_EQ(server.hits(QStringLiteral("/appcast.xml")), 2);
    EXPECT_EQ(shown, 0) << "automatic checks say nothing when nothing is new";
}

} // namespace

namespace {

// Returns the standard output alone, so that warnings on the error channel do not end up in the
// text the test parses. A crash gives the exit code -1, and a caller that does not need the code
// passes nothing.
QByteArray runTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode != nullptr) {
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    return process.readAllStandardOutput();
}

} // namespace

// scripts/sign-update and the reader agree: the item it prints, put in a
// feed, parses to the release it signed and verifies against its key, with
// notes holding markup, several lines and white space around them.
TEST(SignUpdateScriptTest, ItsItemsVerify) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString key = folder.filePath(QStringLiteral("key.pem"));
    int status = 0;
    runTool(QStringLiteral("openssl"),
            {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
             QStringLiteral("-out"), key},
            &status);
    ASSERT_EQ(status, 0);
    // OMBRY_SOURCE_DIR is a string literal set by the build and joined with the path at compile
    // time, so the test finds the script from whatever folder it runs in.
    const QString script = QStringLiteral(OMBRY_SOURCE_DIR "/scripts/sign-update");
    // The script prints the key as base64 with white space around it, which is trimmed before
    // decoding. The size check then catches output that is not a raw Ed25519 key.
    const QByteArray publicKey =
        QByteArray::fromBase64(runTool(script, {QStringLiteral("--public-key"), key}).trimmed());
    ASSERT_EQ(publicKey.size(), 32);
    const QString packagePath = folder.filePath(QStringLiteral("ulvenor-ombry_2.0.0_amd64.deb"));
    QFile packageFile(packagePath);
    ASSERT_TRUE(packageFile.open(QIODevice::WriteOnly));
    const QByteArray package = QByteArray(5000, 'q') + "end";
    packageFile.write(package);
    // Closed before the script runs, because another process reads the file and must find all 5003
    // bytes.
    packageFile.close();

    // Holds markup, quotes, an ampersand, letters outside ASCII and a line break, so an error in
    // escaping or encoding on either side would change the signed text.
    const QString notes =
        QStringLiteral("  Line <b>one</b> & \"two\"\n\u00e9t\u00e9 \u2014 three\n");
    const QByteArray item =
        runTool(script,
                {key, packagePath, QStringLiteral("2.0.0-rc10"), QStringLiteral("stable"),
                 QStringLiteral("https://updates.example/ombry"), notes},
                &status);
    ASSERT_EQ(status, 0);
    // The script prints a bare item. The wrapper declares the ombry prefix, without which the
    // item's names would not resolve.
    const QByteArray document =
        "<rss version=\"2.0\" xmlns:ombry=\"https://ulvenor.com/xml/ombry-updates\"><channel>" +
        item + "</channel></rss>";
    const std::optional<OmbryAppcastFeed> parsed = OmbryAppcast::parse(document);
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->items.size(), 1) << document.toStdString();
    const OmbryAppcastItem& release = parsed->items.first();
    EXPECT_EQ(release.version, "2.0.0-rc10");
    EXPECT_EQ(release.channel, "stable");
    // The outer white space is gone, while the line break inside must survive.
    EXPECT_EQ(release.notes, notes.trimmed());
    EXPECT_EQ(release.length, package.size());
    // The statement is rebuilt from the parsed item, so the script and the reader must agree on
    // every byte of it, trimmed notes included.
    EXPECT_TRUE(ombryVerifyEd25519(publicKey, OmbryReleaseStatement::forItem(release, package),
                                   release.signature));
    // Only the version differs, which shows that the signature is tied to the release and not just
    // to the package bytes.
    OmbryAppcastItem relabelled = release;
    relabelled.version = QStringLiteral("9.9.9");
    EXPECT_FALSE(ombryVerifyEd25519(publicKey, OmbryReleaseStatement::forItem(relabelled, package),
                                    release.signature));

    // Versions the reader would refuse are refused before anything is signed.
    for (const char* version : {"9.0-<b>x</b>", "1.0-rc..1", "1.0/../x"}) {
        runTool(script,
                {key, packagePath, QString::fromUtf8(version), QStringLiteral("stable"),
                 QStringLiteral("https://updates.example/ombry")},
                &status);
        // Exit code 2 sets this refusal apart from an unrelated failure. The status still holds 0
        // from the successful run before the loop, so each call has to overwrite it.
        EXPECT_EQ(status, 2) << version;
    }
}
