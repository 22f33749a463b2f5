/*
 * Runs one update check from feed to verified package. The feed is downloaded, parsed and compared
 * with the current version; a newer release leads to a second download, whose bytes are verified
 * before the result carries them. Both downloads share one reply pointer, deadline timer and set
 * of limit flags, so they must follow one another. Success and failure alike end in one finishing
 * step that emits a single result.
 */
#include "app/updates/OmbryUpdateCheck.h"

#include "app/updates/OmbryReleaseStatement.h"
#include "app/updates/OmbrySignature.h"
#include "app/updates/OmbryVersion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

OmbryUpdateCheck::OmbryUpdateCheck(OmbryUpdateSource source, QObject* parent)
    : QObject(parent), source_(std::move(source)),
      network_(std::make_unique<QNetworkAccessManager>()), deadline_(std::make_unique<QTimer>()) {
    deadline_->setSingleShot(true);
    connect(deadline_.get(), &QTimer::timeout, this, [this] {
        if (reply_) {
            // Set before the abort, which emits finished at once: the handler reads the flag to
            // tell the deadline from other errors.
            overTime_ = true;
            reply_->abort();
        }
    });
}

OmbryUpdateCheck::~OmbryUpdateCheck() {
    if (reply_) {
        // Disconnected first, since abort emits finished synchronously and the handler would
        // otherwise start work on an object being destroyed.
        reply_->disconnect(this);
        reply_->abort();
    }
}

bool OmbryUpdateCheck::isAllowed(const QUrl& url, const QString& host) {
    // The host must match whole, so a subdomain is refused, as is an address carrying a user name
    // or password. The test is made before each request and again on the address the reply finally
    // came from.
    return url.isValid() &&
           url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty() && url.host().compare(host, Qt::CaseInsensitive) == 0 &&
           url.userInfo().isEmpty();
}

void OmbryUpdateCheck::start() {
    if (!isAllowed(source_.feedUrl, source_.host)) {
        fail(addressNotAllowed);
        return;
    }
    reply_ = get(source_.feedUrl, source_.maxFeedBytes, source_.feedDeadlineMs);
    connect(reply_, &QNetworkReply::finished, this, &OmbryUpdateCheck::feedArrived);
}

QNetworkReply* OmbryUpdateCheck::get(const QUrl& url, qint64 limit, int deadlineMs) {
    QNetworkRequest request(url);
    // Redirects stay on https and on the same host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(source_.transferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("ulvenor-ombry/%1").arg(source_.currentVersion));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!source_.extraAuthorities.isEmpty()) {
        // Added to the default authorities, not put in their place, so certificates they vouch for
        // are still accepted.
        QList<QSslCertificate> authorities = tls.caCertificates();
        authorities += source_.extraAuthorities;
        tls.setCaCertificates(authorities);
    }
    request.setSslConfiguration(tls);
    // Reset for each request, because the handlers below and the arrival methods read these
    // members, and the package must not inherit the feed's state.
    limit_ = limit;
    overLimit_ = false;
    overTime_ = false;
    QNetworkReply* reply = network_->get(request);
    // The stall timeout restarts with every byte; this one does not.
    deadline_->start(deadlineMs);
    // Stop as soon as more arrives than may: from the announced length or
    // the bytes themselves.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limit_) {
            overLimit_ = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        if (received > limit_) {
            overLimit_ = true;
            reply->abort();
        }
    });
    return reply;
}

QString OmbryUpdateCheck::errorKeyFor(QNetworkReply* reply) const {
    switch (reply->error()) {
    case QNetworkReply::SslHandshakeFailedError:
        return badCertificate;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    // Qt's transfer timeout can surface as this error; the aborts made by this class are
    // recognised by their flags before this method is asked.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return unreachable;
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
        return addressNotAllowed;
    default:
        return serverError;
    }
}

void OmbryUpdateCheck::feedArrived() {
    QNetworkReply* reply = reply_;
    // Cleared first, so the deadline and the destructor no longer touch a finished reply and the
    // next download can take its place.
    reply_ = nullptr;
    reply->deleteLater();
    deadline_->stop();
    // The flags come before the reply's error, because an abort sets an error too and would be
    // reported as unreachable.
    if (overLimit_) {
        fail(feedTooLarge);
        return;
    }
    if (overTime_) {
        fail(unreachable);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(errorKeyFor(reply));
        return;
    }
    if (!isAllowed(reply->url(), source_.host)) {
        fail(addressNotAllowed);
        return;
    }
    const std::optional<OmbryAppcastFeed> feed = OmbryAppcast::parse(reply->readAll());
    if (!feed) {
        fail(feedMalformed);
        return;
    }
    const std::optional<OmbryAppcastItem> newest =
        OmbryAppcast::newest(feed->items, source_.channel);
    // A version that cannot be compared counts as not newer. With current 0.5.0 and newest 0.5.0,
    // a refused 0.6.0 gives unverified; without it the result is up to date.
    if (!newest || ombryCompareVersions(newest->version, source_.currentVersion).value_or(0) <= 0) {
        if (OmbryAppcast::refusedClaimNewer(feed->refused, source_.channel,
                                            source_.currentVersion)) {
            fail(unverified);
            return;
        }
        OmbryUpdateResult result;
        result.kind = OmbryUpdateResult::Kind::upToDate;
        finish(result);
        return;
    }
    item_ = *newest;
    if (!isAllowed(item_.packageUrl, source_.host)) {
        fail(addressNotAllowed);
        return;
    }
    if (item_.length > source_.maxPackageBytes) {
        fail(packageTooLarge);
        return;
    }
    // The announced length is itself the limit: for 1000 bytes, a count of 1001 aborts the
    // download, and 999 at the end is reported as incomplete.
    reply_ = get(item_.packageUrl, item_.length, source_.packageDeadlineMs);
    connect(reply_, &QNetworkReply::finished, this, &OmbryUpdateCheck::packageArrived);
}

void OmbryUpdateCheck::packageArrived() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    deadline_->stop();
    if (overTime_) {
        fail(unreachable);
        return;
    }
    if (overLimit_) {
        // More bytes than the feed announced: not the package it describes.
        fail(badSignature);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // A connection closed midway is an incomplete package here, whereas for the feed it counts
        // as unreachable.
        fail(reply->error() == QNetworkReply::RemoteHostClosedError ? downloadIncomplete
                                                                    : errorKeyFor(reply));
        return;
    }
    if (!isAllowed(reply->url(), source_.host)) {
        fail(addressNotAllowed);
        return;
    }
    const QByteArray package = reply->readAll();
    if (package.size() < item_.length) {
        fail(downloadIncomplete);
        return;
    }
    // The statement is rebuilt from the feed's fields and the bytes received, so a change to a
    // signed field fails here just as altered package bytes do.
    if (!ombryVerifyEd25519(source_.publicKey, OmbryReleaseStatement::forItem(item_, package),
                            item_.signature)) {
        fail(badSignature);
        return;
    }
    OmbryUpdateResult result;
    result.kind = OmbryUpdateResult::Kind::available;
    result.item = item_;
    result.package = package;
    finish(result);
}

void OmbryUpdateCheck::fail(const QString& key) {
    OmbryUpdateResult result;
    result.kind = OmbryUpdateResult::Kind::failed;
    result.errorKey = key;
    finish(result);
}

void OmbryUpdateCheck::finish(OmbryUpdateResult result) {
    // The first outcome wins. The zero timer below is bound to this object, so deleting the check
    // before that turn drops the signal.
    if (done_) {
        return;
    }
    done_ = true;
    // Always on a later turn, so callers see the same order for every end.
    QTimer::singleShot(0, this, [this, result = std::move(result)] { emit finished(result); });
}
