#include "app/updates/OmbryUpdateCheck.h"

#include "app/updates/OmbrySignature.h"
#include "app/updates/OmbryVersion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

OmbryUpdateCheck::OmbryUpdateCheck(OmbryUpdateSource source, QObject* parent)
    : QObject(parent), m_source(std::move(source)),
      m_network(std::make_unique<QNetworkAccessManager>()) {}

OmbryUpdateCheck::~OmbryUpdateCheck() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

bool OmbryUpdateCheck::isAllowed(const QUrl& url, const QString& host) {
    return url.isValid() &&
           url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty() && url.host().compare(host, Qt::CaseInsensitive) == 0 &&
           url.userInfo().isEmpty();
}

void OmbryUpdateCheck::start() {
    if (!isAllowed(m_source.feedUrl, m_source.host)) {
        fail(addressNotAllowed);
        return;
    }
    m_reply = get(m_source.feedUrl, m_source.maxFeedBytes);
    connect(m_reply, &QNetworkReply::finished, this, &OmbryUpdateCheck::feedArrived);
}

QNetworkReply* OmbryUpdateCheck::get(const QUrl& url, qint64 limit) {
    QNetworkRequest request(url);
    // Redirects stay on https and on the same host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(m_source.transferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("ulvenor-ombry/%1").arg(m_source.currentVersion));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!m_source.extraAuthorities.isEmpty()) {
        QList<QSslCertificate> authorities = tls.caCertificates();
        authorities += m_source.extraAuthorities;
        tls.setCaCertificates(authorities);
    }
    request.setSslConfiguration(tls);
    m_limit = limit;
    m_overLimit = false;
    QNetworkReply* reply = m_network->get(request);
    // Stop as soon as more arrives than may: from the announced length or
    // the bytes themselves.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_limit) {
            m_overLimit = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        if (received > m_limit) {
            m_overLimit = true;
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
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    if (m_overLimit) {
        fail(feedTooLarge);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(errorKeyFor(reply));
        return;
    }
    if (!isAllowed(reply->url(), m_source.host)) {
        fail(addressNotAllowed);
        return;
    }
    const std::optional<QList<OmbryAppcastItem>> items = OmbryAppcast::parse(reply->readAll());
    if (!items) {
        fail(feedMalformed);
        return;
    }
    const std::optional<OmbryAppcastItem> newest = OmbryAppcast::newest(*items, m_source.channel);
    if (!newest ||
        ombryCompareVersions(newest->version, m_source.currentVersion).value_or(0) <= 0) {
        OmbryUpdateResult result;
        result.kind = OmbryUpdateResult::Kind::upToDate;
        finish(result);
        return;
    }
    m_item = *newest;
    if (!isAllowed(m_item.packageUrl, m_source.host)) {
        fail(addressNotAllowed);
        return;
    }
    if (m_item.length > m_source.maxPackageBytes) {
        fail(packageTooLarge);
        return;
    }
    m_reply = get(m_item.packageUrl, m_item.length);
    connect(m_reply, &QNetworkReply::finished, this, &OmbryUpdateCheck::packageArrived);
}

void OmbryUpdateCheck::packageArrived() {
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    if (m_overLimit) {
        // More bytes than the feed announced: not the package it describes.
        fail(badSignature);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->error() == QNetworkReply::RemoteHostClosedError ? downloadIncomplete
                                                                    : errorKeyFor(reply));
        return;
    }
    if (!isAllowed(reply->url(), m_source.host)) {
        fail(addressNotAllowed);
        return;
    }
    const QByteArray package = reply->readAll();
    if (package.size() < m_item.length) {
        fail(downloadIncomplete);
        return;
    }
    if (!ombryVerifyEd25519(m_source.publicKey, package, m_item.signature)) {
        fail(badSignature);
        return;
    }
    OmbryUpdateResult result;
    result.kind = OmbryUpdateResult::Kind::available;
    result.item = m_item;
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
    if (m_done) {
        return;
    }
    m_done = true;
    // Always on a later turn, so callers see the same order for every end.
    QTimer::singleShot(0, this, [this, result = std::move(result)] { emit finished(result); });
}
