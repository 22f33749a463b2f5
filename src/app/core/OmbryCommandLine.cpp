/*
 * Answers help, version and the settings print inside the calling process, and turns show-settings
 * into the text sent to a running instance and back. runProbe hands back an exit status, or
 * nothing when the caller must go on to a display or an instance. The sending side builds the
 * message with instanceCommand and the receiving side reads it with showSettingsSection; both use
 * positions in one section list, so that list is the contract between the two processes.
 */
#include "app/core/OmbryCommandLine.h"

#include "OmbryBuildInfo.h"
#include "engine/OmbryStoredSettings.h"
#include "platform/JsonFileSettingsStore.h"
#include "platform/SettingsLocation.h"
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

// The position here is the number sent, so a new order changes what a message means to an instance
// already running from another build. The words must match operandValues of show-settings in the
// syntax table.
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
    // An unknown word gives -1 and is refused below; "About" is lower-cased, found at 3 and sent
    // as "show-settings 3".
    const qsizetype index =
        sectionArgs.isEmpty() ? 0 : sectionNames().indexOf(sectionArgs.first().toLower());
    if (index < 0) {
        return std::nullopt;
    }
    return kShowSettings + QLatin1Char(' ') + QString::number(index);
}

QString instanceCommand(const OmbryCommandLineSyntax::Invocation& invocation) {
    // Needs an invocation of kind run, since entry is null for the other kinds.
    const QString name = QString::fromLatin1(invocation.entry->name);
    if (name == kShowSettings) {
        const QStringList operands =
            invocation.operand.isEmpty() ? QStringList() : QStringList{invocation.operand};
        return showSettingsCommand(operands).value_or(kShowSettings + QStringLiteral(" 0"));
    }
    return name;
}

std::optional<int> showSettingsSection(const QString& command) {
    // Empty parts are kept, so two spaces make three parts and the text is refused, as is the bare
    // verb with its one part.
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
    // Read only: printing changes nothing on disk. What the application
    // would do to the files at start-up is said on stderr instead.
    const QString path =
        SettingsLocation::fileForDomain(QString::fromLatin1(OmbryBuildInfo::bundleIdentifier));
    JsonFileSettingsStore store(path, JsonFileSettingsStore::Access::readOnly);
    // Taken before load(), which may add keys to the store in memory; the comparison further down
    // relies on this order.
    const QStringList before = store.keys();
    const std::shared_ptr<const SettingsStore> predecessor = SettingsStore::predecessor();
    const OmbryStoredSettings settings = OmbryStoredSettings::load(store, predecessor.get());
    const QByteArray json = QJsonDocument(settings.toJson()).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    // Puts the JSON out before the notes on stderr when both streams share a terminal.
    std::fflush(stdout);

    if (store.quarantinePending()) {
        std::fprintf(stderr,
                     "[OMBRY] At start-up the settings file %s would be moved aside (%s) and "
                     "settings would start afresh.\n",
                     qUtf8Printable(path), qUtf8Printable(store.loadProblem()));
    }
    QStringList added;
    for (const QString& key : store.keys()) {
        if (!before.contains(key)) {
            added.append(key);
        }
    }
    if (!added.isEmpty()) {
        added.sort();
        std::fprintf(stderr, "[OMBRY] At start-up %s would be written to %s%s.\n",
                     qUtf8Printable(added.join(QStringLiteral(", "))), qUtf8Printable(path),
                     predecessor ? " (taken over from the earlier application's settings)" : "");
    }
    return 0;
}

} // namespace OmbryCommandLine
