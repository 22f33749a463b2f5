/*
 * Redirects the process's settings folder to a temporary one and puts the old environment back
 * afterwards. The constructor saves the variables before overwriting them, and the shared stores
 * are reset at both ends so that none outlives the folder it was opened for. The static helpers
 * work on any path and report failure through empty or zero results.
 */
#include "SettingsTestEnvironment.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

SettingsTestEnvironment::SettingsTestEnvironment()
    : oldConfigHome_(qgetenv("XDG_CONFIG_HOME")),
      hadConfigHome_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), oldHome_(qgetenv("HOME")) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
    qputenv("HOME", QFile::encodeName(dir_.path() + QStringLiteral("/home")));
    SettingsStore::resetShared();
}

SettingsTestEnvironment::~SettingsTestEnvironment() {
    SettingsStore::resetShared();
    // qgetenv returns an empty array for both unset and empty, so the flag decides which to
    // restore.
    if (hadConfigHome_) {
        qputenv("XDG_CONFIG_HOME", oldConfigHome_);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
    qputenv("HOME", oldHome_);
    // Let the temporary folder be removed even if a test locked it.
    ::chmod(QFile::encodeName(settingsFolder()).constData(), 0700);
}

QString SettingsTestEnvironment::settingsFolder() const {
    return dir_.path() + QStringLiteral("/ulvenor-ombry");
}

// A file that can't be opened and an empty file both give an empty array.
QByteArray SettingsTestEnvironment::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

void SettingsTestEnvironment::writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(data);
    }
}

// Returns 0 if stat fails; the mask drops the file type bits.
unsigned int SettingsTestEnvironment::mode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return 0;
    }
    return info.st_mode & 07777;
}

QStringList SettingsTestEnvironment::entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
