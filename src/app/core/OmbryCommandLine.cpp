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

namespace {

const QStringList& sectionNames() {
    static const QStringList names{QStringLiteral("general"), QStringLiteral("appearance"),
                                   QStringLiteral("applications"), QStringLiteral("about")};
    return names;
}

const QString kShowSettings = QStringLiteral("show-settings");

} // namespace

std::optional<QString> showSettingsCommand(const QStringList& sectionArgs) {
    if (sectionArgs.size() > 1) {
        return std::nullopt;
    }
    const qsizetype index =
        sectionArgs.isEmpty() ? 0 : sectionNames().indexOf(sectionArgs.first().toLower());
    if (index < 0) {
        return std::nullopt;
    }
    return kShowSettings + QLatin1Char(' ') + QString::number(index);
}

QString instanceCommand(const OmbryCommandLineSyntax::Invocation& invocation) {
    const QString name = QString::fromLatin1(invocation.entry->name);
    if (name == kShowSettings) {
        const QStringList operands =
            invocation.operand.isEmpty() ? QStringList() : QStringList{invocation.operand};
        return showSettingsCommand(operands).value_or(kShowSettings + QStringLiteral(" 0"));
    }
    return name;
}

std::optional<int> showSettingsSection(const QString& command) {
    const QStringList parts = command.split(QLatin1Char(' '));
    if (parts.size() != 2 || parts.first() != kShowSettings) {
        return std::nullopt;
    }
    bool ok = false;
    const int index = parts.last().toInt(&ok);
    if (!ok || index < 0 || index >= sectionNames().size()) {
        return std::nullopt;
    }
    return index;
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
