#include "platform/SettingsLocation.h"

#include <QDir>

namespace SettingsLocation {

QString folder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir::cleanPath(base + QStringLiteral("/ulvenor-ombry"));
}

QString fileForDomain(const QString& domain) {
    QString name = domain;
    name.replace(u'/', u'_');
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) {
        name = QStringLiteral("_") + name;
    }
    return folder() + u'/' + name + QStringLiteral(".json");
}

} // namespace SettingsLocation
