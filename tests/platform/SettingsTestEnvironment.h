#pragma once

// Points XDG_CONFIG_HOME (and HOME) at a fresh temporary folder for the
// lifetime of a test, and resets the shared stores around it.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class SettingsTestEnvironment {
public:
    SettingsTestEnvironment();
    ~SettingsTestEnvironment();
    SettingsTestEnvironment(const SettingsTestEnvironment&) = delete;
    SettingsTestEnvironment& operator=(const SettingsTestEnvironment&) = delete;

    /// The temporary XDG_CONFIG_HOME.
    QString configHome() const { return dir_.path(); }
    /// configHome() + "/ulvenor-ombry".
    QString settingsFolder() const;

    static QByteArray readFile(const QString& path);
    static void writeFile(const QString& path, const QByteArray& data);
    /// The permission bits of path (e.g. 0600).
    static unsigned int mode(const QString& path);
    /// Entries of folder, hidden ones included, sorted.
    static QStringList entries(const QString& folder);

private:
    QTemporaryDir dir_;
    QByteArray oldConfigHome_;
    bool hadConfigHome_;
    QByteArray oldHome_;
};
