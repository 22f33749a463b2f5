/*
 * Makes a TLS identity with three openssl runs, then answers requests from a table of responses
 * inside the Qt event loop. The constructor goes from files to certificates to listening and sets
 * ready_ last; a step that fails fills error_ and returns early, so callers must check isReady
 * first. serve binds the state of a connection to its socket. The responses and hit counts are
 * shared by the connections without a lock, so the server and its users belong on one thread,
 * which must run events while a client waits.
 */
#include "LocalHttpsServer.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

#include <memory>

namespace {

// The file names in arguments are relative and resolve in folder. A program that cannot start,
// runs past 30 seconds, crashes or exits with another code than 0 takes the same path, and the
// merged channels put its error output into the message.
bool run(const QString& folder, const QStringList& arguments, QString* error) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed: %2")
                     .arg(arguments.first(), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

// A file that cannot be opened gives empty bytes, which become a null certificate or key; the
// constructor tests for that.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

LocalHttpsServer::LocalHttpsServer() {
    const QString dir = dir_.path();
    QFile extensions(dir + QStringLiteral("/server.ext"));
    if (!extensions.open(QIODevice::WriteOnly) ||
        extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                         "keyUsage=digitalSignature,keyEncipherment\n"
                         "extendedKeyUsage=serverAuth\n") < 0) {
        error_ = QStringLiteral("cannot write the certificate extensions");
        return;
    }
    // Closing writes the buffered text out before openssl, a separate process, reads the file.
    extensions.close();
    const QString ec = QStringLiteral("ec");
    const QString curve = QStringLiteral("ec_paramgen_curve:P-256");
    // The order matters: the authority first, then the server's key and request, then the signing,
    // which reads the files of both. The chain stops at the first failure. -nodes leaves the keys
    // without a pass phrase, so they load unattended.
    if (!run(dir,
             {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), ec,
              QStringLiteral("-pkeyopt"), curve, QStringLiteral("-nodes"),
              QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
              QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("1"),
              QStringLiteral("-subj"), QStringLiteral("/CN=Throw-away test authority")},
             &error_) ||
        !run(dir,
             {QStringLiteral("req"), QStringLiteral("-newkey"), ec, QStringLiteral("-pkeyopt"),
              curve, QStringLiteral("-nodes"), QStringLiteral("-keyout"),
              QStringLiteral("server.key"), QStringLiteral("-out"), QStringLiteral("server.csr"),
              QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
             &error_) ||
        !run(dir,
             {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
              QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
              QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
              QStringLiteral("-out"), QStringLiteral("server.pem"), QStringLiteral("-days"),
              QStringLiteral("1"), QStringLiteral("-extfile"), QStringLiteral("server.ext")},
             &error_)) {
        return;
    }
    authority_ = QSslCertificate(readFile(dir + QStringLiteral("/ca.pem")));
    const QSslCertificate certificate(readFile(dir + QStringLiteral("/server.pem")));
    // QSslKey must be told the algorithm; it has to agree with the elliptic curve keys requested
    // above, or the key is null.
    const QSslKey key(readFile(dir + QStringLiteral("/server.key")), QSsl::Ec);
    if (authority_.isNull() || certificate.isNull() || key.isNull()) {
        error_ = QStringLiteral("cannot read the made certificates");
        return;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    // The peer here is the client, which is not asked for a certificate.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(tls);
    // One signal can stand for several waiting connections, hence the loop until none is left.
    QObject::connect(&server_, &QSslServer::pendingConnectionAvailable, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            serve(static_cast<QSslSocket*>(socket));
        }
    });
    // Loopback only.
    if (!server_.listen(QHostAddress::LocalHost, 0)) {
        error_ = server_.errorString();
        return;
    }
    ready_ = true;
}

LocalHttpsServer::~LocalHttpsServer() {
    server_.close();
}

quint16 LocalHttpsServer::port() const {
    return server_.serverPort();
}

QString LocalHttpsServer::url(const QString& path) const {
    // The path is filled in last, so a "%1" inside it is left as it stands.
    return QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(path);
}

void LocalHttpsServer::setResponse(const QString& path, Response response) {
    // A second call for the same path replaces the first, which lets a test offer something valid
    // and then spoil one part.
    responses_.insert(path, std::move(response));
}

void LocalHttpsServer::serve(QSslSocket* socket) {
    // The buffer must outlive this call, since a request may come in several reads. It is freed
    // with the socket, which deletes itself after disconnecting.
    auto* buffer = new QByteArray;
    QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        // Nothing is answered until the blank line that ends the request head has arrived.
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0) {
            return;
        }
        // "GET /appcast.xml HTTP/1.1" splits into three parts, and part 1 is the path. A line with
        // fewer than two parts gives an empty path.
        const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
        buffer->clear();
        const QString path =
            requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
        // Counted before the lookup, so requests answered with 404 count too.
        hits_[path] += 1;
        const Response response =
            responses_.value(path, Response{404, QByteArrayLiteral("not found"), std::nullopt});
        // With a body of 5000 bytes and 20011 announced, the client sees the connection close
        // 15011 bytes early.
        const qint64 announced = response.announcedLength.value_or(response.body.size());
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n";
        head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (response.dripMs > 0) {
            // The timer is a child of the socket and stops with it. The lambda holds its own copy
            // of the response, so changing the table does not disturb a running drip, and the
            // shared counter keeps the position between ticks.
            auto* timer = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, response] {
                if (*sent >= response.body.size()) {
                    timer->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(response.body.mid((*sent)++, 1));
                socket->flush();
            });
            timer->start(response.dripMs);
            return;
        }
        socket->write(response.body);
        socket->flush();
        // The socket closes only after the bytes still waiting have been written.
        socket->disconnectFromHost();
    });
}
