/*
 * Turns start-at-login on and off through a single desktop entry in the user's autostart folder.
 * registerItem finds the program to start, builds the entry's text and saves it; status reads the
 * file back through isEnabledEntry; unregisterItem deletes it. The object holds no state but an
 * optional executable path: the file on disk is the record, so a change made by another program
 * shows at the next status call.
 */
#include "platform/desktop/XdgAutostartLoginItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

const QString kFileName = QStringLiteral("com.ulvenor.ombry.desktop");
/// What the kernel appends to /proc/self/exe once the file was replaced.
const QString kDeletedSuffix = QStringLiteral(" (deleted)");

// A relative XDG_CONFIG_HOME is ignored like an unset one; otherwise the entry's place would
// depend on the working directory.
QString configHome() {
    const QString value = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) {
        return value;
    }
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(QString executable)
    : executable_(std::move(executable)) {}

QString XdgAutostartLoginItem::entryPath() {
    return configHome() + QStringLiteral("/autostart/") + kFileName;
}

QString XdgAutostartLoginItem::installedExecutable(const QString& running, const QString& onPath) {
    QString path = running;
    // With "/usr/bin/app (deleted)" and no file of that very name, the path tried is
    // "/usr/bin/app". The isFile test keeps a program whose real name ends in the suffix.
    if (path.endsWith(kDeletedSuffix) && !QFileInfo(path).isFile()) {
        path.chop(kDeletedSuffix.size());
    }
    if (!path.isEmpty() && QFileInfo(path).isAbsolute() && QFileInfo(path).isFile()) {
        return path;
    }
    if (!onPath.isEmpty() && QFileInfo(onPath).isAbsolute() && QFileInfo(onPath).isFile()) {
        return onPath;
    }
    return QString();
}

// A path given to the constructor is returned unchecked; registerItem refuses it if it is
// relative.
QString XdgAutostartLoginItem::executable() const {
    if (!executable_.isEmpty()) {
        return executable_;
    }
    const QString running = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    QString name = QFileInfo(running).fileName();
    // The PATH search needs the bare program name, so the kernel's suffix comes off here too.
    if (name.endsWith(kDeletedSuffix)) {
        name.chop(kDeletedSuffix.size());
    }
    return installedExecutable(running, QStandardPaths::findExecutable(name));
}

// Works in two layers, first the quoting of an Exec argument, then the escapes of the file format.
// For example /opt/a b$c is quoted for its space and becomes "/opt/a b\$c", then its backslash is
// doubled: "/opt/a b\\$c".
QString XdgAutostartLoginItem::execValue(const QString& path) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty path still has to be written as an argument, so it becomes a pair of quotes.
    bool needsQuotes = path.isEmpty();
    for (const QChar ch : path) {
        if (reserved.contains(ch)) {
            needsQuotes = true;
            break;
        }
    }
    QString argument;
    if (needsQuotes) {
        argument += QLatin1Char('"');
        for (const QChar ch : path) {
            if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') ||
                ch == QLatin1Char('\\')) {
                argument += QLatin1Char('\\');
            }
            argument += ch;
        }
        argument += QLatin1Char('"');
    } else {
        argument = path;
    }
    // A single % would start a field code such as %f in an Exec line.
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // String-value escapes of the file format.
    QString value;
    // This must come last, because the backslashes added by the quoting have to be doubled as
    // well.
    for (const QChar ch : argument) {
        if (ch == QLatin1Char('\\')) {
            value += QStringLiteral("\\\\");
        } else if (ch == QLatin1Char('\n')) {
            value += QStringLiteral("\\n");
        } else if (ch == QLatin1Char('\t')) {
            value += QStringLiteral("\\t");
        } else if (ch == QLatin1Char('\r')) {
            value += QStringLiteral("\\r");
        } else {
            value += ch;
        }
    }
    return value;
}

// The path goes in through a single arg() call, so percent signs inside it are not taken for
// further place markers.
QString XdgAutostartLoginItem::entryText(const QString& executable) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=ULVENOR OMBRY\n"
                          "Comment=Keep the active window clear and soften the rest.\n"
                          "Exec=%1\n"
                          "Icon=com.ulvenor.ombry\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execValue(executable));
}

// Keys outside [Desktop Entry] are skipped. When a key is repeated in that group, its last value
// decides.
bool XdgAutostartLoginItem::isEnabledEntry(const QByteArray& text) {
    bool inMain = false;
    bool sawMain = false;
    bool application = false;
    bool hasExec = false;
    bool hidden = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        if (line.startsWith('[')) {
            inMain = line == "[Desktop Entry]";
            sawMain = sawMain || inMain;
            continue;
        }
        if (!inMain) {
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) {
            continue;
        }
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        if (key == "Type") {
            application = value == "Application";
        } else if (key == "Exec") {
            hasExec = !value.isEmpty();
        } else if (key == "Hidden") {
            hidden = value == "true";
        }
    }
    return sawMain && application && hasExec && !hidden;
}

// An entry that is missing, cannot be opened or fails isEnabledEntry reports notRegistered. At
// most 256 KiB are read.
OmbryLoginItemStatus XdgAutostartLoginItem::status() const {
    QFile file(entryPath());
    if (!file.exists()) {
        return OmbryLoginItemStatus::notRegistered;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return OmbryLoginItemStatus::notRegistered;
    }
    return isEnabledEntry(file.read(256 * 1024)) ? OmbryLoginItemStatus::enabled
                                                 : OmbryLoginItemStatus::notRegistered;
}

// Returns nothing on success, else a text saying what failed.
std::optional<QString> XdgAutostartLoginItem::registerItem() {
    const QString program = executable();
    if (program.isEmpty() || !QFileInfo(program).isAbsolute()) {
        return QStringLiteral("The application's executable could not be found.");
    }
    const QString path = entryPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return QStringLiteral("Cannot create the folder %1.").arg(folder);
    }
    // QSaveFile writes to a temporary file and replaces the entry at commit(), so a failure leaves
    // an earlier entry intact. commit() also reports a failed write, which is why write() is not
    // checked on its own.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    file.write(entryText(program).toUtf8());
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

std::optional<QString> XdgAutostartLoginItem::unregisterItem() {
    const QByteArray path = QFile::encodeName(entryPath());
    // An entry that is already gone counts as success, so unregistering twice is no error.
    if (::unlink(path.constData()) != 0 && errno != ENOENT) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return std::nullopt;
}
