/*
 * Writes the filled-in script to a file, has KWin load and run it through blocking D-Bus calls,
 * and undoes both later. load() begins with unload(), so one object holds one script at a time.
 * file_ and loaded_ record what unload() still has to undo, whether it is called directly, from a
 * failed run or from the destructor.
 */
#include "platform/wayland/KWinScript.h"

#include "KWinBridgeScriptSource.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const QString kService = QStringLiteral("org.kde.KWin");
const QString kScripting = QStringLiteral("org.kde.kwin.Scripting");

// Blocks the caller for up to 3000 ms. A failure or timeout comes back as a message of error type,
// so callers that depend on the result must check type().
QDBusMessage call(const QDBusConnection& bus, const QString& path, const QString& interface,
                  const QString& method, const QList<QVariant>& args = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
    message.setArguments(args);
    return bus.call(message, QDBus::Block, 3000);
}

} // namespace

KWinScript::~KWinScript() {
    unload();
}

// interface() can be null without a connection, hence the order of the tests. A failed query
// yields false.
bool KWinScript::kwinOnBus(const QDBusConnection& bus) {
    return bus.isConnected() && bus.interface() != nullptr &&
           bus.interface()->isServiceRegistered(kService).value();
}

QString KWinScript::pluginName() {
    return QStringLiteral("ulvenor-ombry-%1").arg(::getpid());
}

QString KWinScript::fill(QString source, const QString& service, const QString& token) {
    return source.replace(QLatin1String("@OMBRY_SERVICE@"), service)
        .replace(QLatin1String("@OMBRY_TOKEN@"), token);
}

// The first file that opens wins: the share folder beside the program's own (/opt/x/bin/../share
// for a program in /opt/x/bin), then the data directories in their order of priority. The built-in
// copy serves when none opens.
QString KWinScript::source() {
    const QString relative = QStringLiteral("ulvenor-ombry/kwin/") + QLatin1String(fileName);
    QStringList candidates{QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") +
                           relative};
    candidates += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, relative);
    for (const QString& path : std::as_const(candidates)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            return QString::fromUtf8(file.readAll());
        }
    }
    return QString::fromUtf8(kKWinBridgeScriptSource);
}

bool KWinScript::load(const QString& service, const QString& token, QString* error) {
    auto fail = [error](const QString& why) {
        if (error != nullptr) {
            *error = why;
        }
        return false;
    };
    // The plugin name is the same for the whole process, so an earlier script has to go before the
    // name is used again.
    unload();
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::tempPath();
    }
    file_ = QStringLiteral("%1/ulvenor-ombry-kwin-%2.js").arg(folder).arg(::getpid());
    QFile file(file_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(fill(source(), service, token).toUtf8()) < 0) {
        return fail(QStringLiteral("Cannot write the KWin script to %1.").arg(file_));
    }
    // Closing flushes the buffered text, so the whole script is in the file before KWin is told to
    // read it.
    file.close();
    const QDBusMessage loaded = call(bus_, QStringLiteral("/Scripting"), kScripting,
                                     QStringLiteral("loadScript"), {file_, pluginName()});
    // An error reply can carry its text as the first argument, which toInt() turns into 0. The id
    // alone therefore proves nothing, and the message type is checked with it.
    const int id = loaded.arguments().isEmpty() ? -1 : loaded.arguments().first().toInt();
    if (loaded.type() != QDBusMessage::ReplyMessage || id < 0) {
        QFile::remove(file_);
        return fail(QStringLiteral("KWin did not load its script (%1).")
                        .arg(loaded.errorMessage().isEmpty() ? QStringLiteral("id %1").arg(id)
                                                             : loaded.errorMessage()));
    }
    // Set before the run attempt, so that unload() also takes the script out of KWin when neither
    // path answers.
    loaded_ = true;
    // KWin 5 puts a loaded script at /ID, KWin 6 at /Scripting/ScriptID.
    for (const QString& path :
         {QStringLiteral("/%1").arg(id), QStringLiteral("/Scripting/Script%1").arg(id)}) {
        const QDBusMessage ran =
            call(bus_, path, QStringLiteral("org.kde.kwin.Script"), QStringLiteral("run"));
        if (ran.type() == QDBusMessage::ReplyMessage) {
            return true;
        }
    }
    unload();
    return fail(QStringLiteral("KWin loaded its script but did not run it."));
}

void KWinScript::unload() {
    if (loaded_) {
        // Cleared first, so a second unload() sends nothing. The reply is not looked at: the file
        // is removed even if KWin no longer answers.
        loaded_ = false;
        call(bus_, QStringLiteral("/Scripting"), kScripting, QStringLiteral("unloadScript"),
             {pluginName()});
    }
    if (!file_.isEmpty()) {
        QFile::remove(file_);
        file_.clear();
    }
}
