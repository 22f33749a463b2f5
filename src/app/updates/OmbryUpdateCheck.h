#pragma once

// One update check: fetches the feed over https, picks the newest release for
// the channel, and when it is newer than the running version downloads its
// package and verifies the Ed25519 signature of its release statement
// (version, channel, notes and the package's digest). Nothing is offered that
// is not verified; every failure ends the check with a message key. A feed
// whose only newer items cannot be used (bad version, signature or address)
// is a failure too, never "up to date". Each stage has an overall deadline
// besides the stall timeout, so a server sending a byte now and then cannot
// hold a check open.
// Main thread; the check runs on the event loop and reports finished() once.

#include "app/updates/OmbryAppcast.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

/// Where a check looks and what it trusts.
struct OmbryUpdateSource {
    /// The https address of the feed.
    QUrl feedUrl;
    /// The only host the feed and the packages may come from.
    QString host;
    /// The raw 32-byte Ed25519 public key packages are signed with.
    QByteArray publicKey;
    /// The channel whose releases apply.
    QString channel;
    /// The running version.
    QString currentVersion;
    /// Certificate authorities trusted besides the system's (tests).
    QList<QSslCertificate> extraAuthorities;
    /// Largest feed accepted.
    qint64 maxFeedBytes = 1024 * 1024;
    /// Largest package accepted.
    qint64 maxPackageBytes = 256LL * 1024 * 1024;
    /// Milliseconds without progress after which a transfer fails.
    int transferTimeoutMs = 30000;
    /// Milliseconds the feed may take in all, from the request.
    int feedDeadlineMs = 30000;
    /// Milliseconds the package may take in all, from its request.
    int packageDeadlineMs = 10 * 60 * 1000;
};

/// How a check ended.
struct OmbryUpdateResult {
    enum class Kind { upToDate, available, failed };
    Kind kind = Kind::failed;
    /// The release offered (available).
    OmbryAppcastItem item;
    /// The verified package's bytes (available).
    QByteArray package;
    /// The English message key of a failure (failed).
    QString errorKey;
};

class OmbryUpdateCheck : public QObject {
    Q_OBJECT
public:
    // The failure messages, as message keys.
    static inline const QString addressNotAllowed =
        QStringLiteral("The update address is not allowed: updates come only over https from "
                       "the update server.");
    static inline const QString unreachable =
        QStringLiteral("The update server could not be reached. Check your network connection.");
    static inline const QString badCertificate =
        QStringLiteral("The update server's certificate could not be verified.");
    static inline const QString serverError =
        QStringLiteral("The update server answered with an error.");
    static inline const QString feedTooLarge = QStringLiteral("The update feed is too large.");
    static inline const QString feedMalformed =
        QStringLiteral("The update feed could not be read.");
    static inline const QString packageTooLarge =
        QStringLiteral("The update package is larger than allowed.");
    static inline const QString downloadIncomplete =
        QStringLiteral("The update download was incomplete.");
    static inline const QString badSignature =
        QStringLiteral("The update package's signature is not valid. Nothing was installed.");
    static inline const QString unverified =
        QStringLiteral("A newer version is listed, but it could not be verified. Nothing was "
                       "installed.");

    explicit OmbryUpdateCheck(OmbryUpdateSource source, QObject* parent = nullptr);
    ~OmbryUpdateCheck() override;

    /// Starts the check; finished() follows on the event loop (also for
    /// failures found at once).
    void start();

    /// Whether url may be fetched: https on the source's host.
    static bool isAllowed(const QUrl& url, const QString& host);

signals:
    void finished(const OmbryUpdateResult& result);

private:
    QNetworkReply* get(const QUrl& url, qint64 limit, int deadlineMs);
    void feedArrived();
    void packageArrived();
    void finish(OmbryUpdateResult result);
    void fail(const QString& key);
    QString errorKeyFor(QNetworkReply* reply) const;

    OmbryUpdateSource source_;
    std::unique_ptr<QNetworkAccessManager> network_;
    QPointer<QNetworkReply> reply_;
    qint64 limit_ = 0;
    bool overLimit_ = false;
    bool overTime_ = false;
    std::unique_ptr<QTimer> deadline_;
    OmbryAppcastItem item_;
    bool done_ = false;
};
