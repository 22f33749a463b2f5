#include "app/core/OmbryCommandLine.h"

#include "OmbryBuildInfo.h"
#include "engine/OmbryStoredSettings.h"
#include "platform/SettingsStore.h"

#include <QJsonDocument>

#include <cstdio>

namespace OmbryCommandLine {

std::optional<int> runProbe(const OmbryCommandLineSyntax::Entry& entry) {
    using OmbryCommandLineSyntax::Action;
    switch (entry.action) {
    case Action::help:
        std::fputs(qUtf8Printable(OmbryCommandLineSyntax::helpText()), stdout);
        return OmbryCommandLineSyntax::exitSuccess;
    case Action::version:
        std::printf("ulvenor-ombry %s\n", OmbryBuildInfo::version);
        return OmbryCommandLineSyntax::exitSuccess;
    case Action::printSettings:
        return printSettings();
    case Action::listWindows:
    case Action::instanceCommand:
        break;
    }
    return std::nullopt;
}

int reportUsageError(const QString& error) {
    std::fprintf(stderr, "ulvenor-ombry: %s\n%sTry 'ulvenor-ombry --help' for more.\n",
                 qUtf8Printable(error), qUtf8Printable(OmbryCommandLineSyntax::usage()));
    return OmbryCommandLineSyntax::exitUsage;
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
