#include "app/core/OmbryCommandLine.h"

#include "OmbryBuildInfo.h"
#include "engine/OmbryStoredSettings.h"
#include "platform/SettingsStore.h"

#include <QJsonDocument>

#include <cstdio>

namespace OmbryCommandLine {

std::optional<int> runProbe(const QStringList& args) {
    if (args.contains(QStringLiteral("--version"))) {
        std::printf("ulvenor-ombry %s\n", OmbryBuildInfo::version);
        return 0;
    }
    if (args.contains(QStringLiteral("--print-settings"))) {
        return printSettings();
    }
    return std::nullopt;
}

int printSettings() {
    const std::shared_ptr<const SettingsStore> predecessor = SettingsStore::predecessor();
    const OmbryStoredSettings settings =
        OmbryStoredSettings::load(SettingsStore::standard(), predecessor.get());
    const QByteArray json = QJsonDocument(settings.toJson()).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace OmbryCommandLine
