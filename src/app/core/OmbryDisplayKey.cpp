/*
 * Reduces the spellings of an X display to one key and turns that key into a file name. canonical
 * strips a known protocol, splits host from number at the last colon, drops the screen and folds
 * local hosts into an empty one. When a check fails it returns the caller's text as it came,
 * untrimmed.
 */
#include "app/core/OmbryDisplayKey.h"

#include <QStringList>
#include <QSysInfo>

namespace {

bool isLocalHost(QString host) {
    host = host.toLower();
    // An IPv6 address may come in brackets: "[::1]" is compared as "::1".
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']'))) {
        host = host.mid(1, host.size() - 2);
    }
    if (host.isEmpty() || host == QLatin1String("unix") || host == QLatin1String("localhost") ||
        host == QLatin1String("localhost.localdomain") || host == QLatin1String("::1") ||
        host == QLatin1String("0:0:0:0:0:0:0:1") || host == QLatin1String("::ffff:127.0.0.1") ||
        host.startsWith(QLatin1String("127."))) {
        return true;
    }
    const QString self = QSysInfo::machineHostName().toLower();
    return !self.isEmpty() && host == self;
}

// Digits only, at most 9 of them: a display number.
bool isNumber(const QString& text) {
    // Nine digits keep the later conversion to a number far from overflow.
    if (text.isEmpty() || text.size() > 9) {
        return false;
    }
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

} // namespace

QString OmbryDisplayKey::canonical(const QString& display) {
    QString rest = display.trimmed();
    // "protocol/host:N": the protocol only says how to reach the server.
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    // The last colon is the separator, since an IPv6 host holds colons of its own.
    const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
    if (colon < 0) {
        return display;
    }
    if (slash >= 0 && slash < colon) {
        const QString protocol = rest.left(slash).toLower();
        static const QStringList known = {"unix", "local", "tcp", "inet", "inet6"};
        if (!known.contains(protocol)) {
            return display; // a socket path or something else we do not read
        }
        rest = rest.mid(slash + 1);
    }
    // For example "tcp/Box:05.0" arrives as "Box:05.0", splits into "Box" and "05.0", loses screen
    // 0 and ends as "box:5", unless Box is this machine, which gives ":5".
    const qsizetype split = rest.lastIndexOf(QLatin1Char(':'));
    QString host = rest.left(split);
    QString number = rest.mid(split + 1);
    const qsizetype dot = number.indexOf(QLatin1Char('.'));
    // A dot must be followed by a screen number, so ":5." is returned unchanged.
    if (dot >= 0) {
        if (!isNumber(number.mid(dot + 1))) {
            return display;
        }
        number.truncate(dot);
    }
    if (!isNumber(number)) {
        return display;
    }
    // Leading zeros name the same server: "05" is display 5.
    number = QString::number(number.toLongLong());
    if (host.endsWith(QLatin1Char(':'))) {
        return display; // "host::N" names another transport; keep it whole
    }
    if (isLocalHost(host)) {
        return QLatin1Char(':') + number;
    }
    return host.toLower() + QLatin1Char(':') + number;
}

QString OmbryDisplayKey::fileWord(const QString& display) {
    const QString name = canonical(display);
    if (name.isEmpty()) {
        return QStringLiteral("none");
    }
    // ":5" becomes "_5" and "box:5" becomes "box_5".
    QString out;
    for (const QChar ch : name) {
        out += (ch.isLetterOrNumber() || ch == QLatin1Char('.') || ch == QLatin1Char('-'))
                   ? ch
                   : QLatin1Char('_');
    }
    return out.left(64);
}
