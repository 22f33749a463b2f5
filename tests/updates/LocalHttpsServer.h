#pragma once

// An https server on 127.0.0.1 for the updater's tests, with a throw-away
// certificate authority and server certificate made by the openssl tool when
// the server is created (in a temporary folder removed with it). It answers
// GET requests from a table of paths; a response may announce more bytes
// than it sends and then close, like a broken download, or drip its body.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslServer>
#include <QString>
#include <QTemporaryDir>

#include <optional>

class LocalHttpsServer {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        /// The Content-Length to announce, when not the body's size.
        std::optional<qint64> announcedLength;
        /// When set, the body goes out one byte per this many milliseconds,
        /// like a server that holds a client as long as it can.
        int dripMs = 0;
    };

    LocalHttpsServer();
    ~LocalHttpsServer();

    /// Whether the certificates were made and the server listens.
    bool isReady() const { return ready_; }
    /// Why not, when it is not ready.
    QString error() const { return error_; }
    quint16 port() const;
    /// "https://127.0.0.1:<port><path>".
    QString url(const QString& path) const;
    /// The authority that signed the server's certificate.
    QSslCertificate authority() const { return authority_; }

    void setResponse(const QString& path, Response response);
    /// How many requests arrived for path.
    int hits(const QString& path) const { return hits_.value(path); }

private:
    void serve(QSslSocket* socket);

    QTemporaryDir dir_;
    QSslServer server_;
    QSslCertificate authority_;
    QHash<QString, Response> responses_;
    QHash<QString, int> hits_;
    bool ready_ = false;
    QString error_;
};
