/*
 * Works out the absolute paths of the settings files from the environment and the account entry,
 * creating nothing on disk.
 */
#include "platform/SettingsLocation.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace {

// $HOME, or the account's home folder when HOME is unset or not absolute.
QString homeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty() && QDir::isAbsolutePath(home)) {
        return home;
    }
    // getpwuid() may hand out storage that a later call overwrites, so the path is converted to a
    // QString at once.
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) {
        return QFile::decodeName(account->pw_dir);
    }
    return QDir::rootPath();
}

} // namespace

namespace SettingsLocation {

QString folder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = homeFolder() + QStringLiteral("/.config");
    }
    // A home of "/" gives "//.config" here; cleaning collapses the doubled slash.
    return QDir::cleanPath(base + QStringLiteral("/ulvenor-ombry"));
}

QString fileForDomain(const QString& domain) {
    QString name = domain;
    name.replace(u'/', u'_');
    // These names would give no usable file name; an empty domain becomes "_.json".
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) {
        name = QStringLiteral("_") + name;
    }
    return folder() + u'/' + name + QStringLiteral(".json");
}

} // namespace SettingsLocation
