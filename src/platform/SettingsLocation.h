#pragma once

// Where the settings files live: "$XDG_CONFIG_HOME/ulvenor-ombry/", or
// "~/.config/ulvenor-ombry/" when XDG_CONFIG_HOME is unset, empty or not an
// absolute path. Each domain is one file named after it.

#include <QString>

namespace SettingsLocation {

/// The settings folder, absolute, without a trailing slash. Read from the
/// environment at every call.
QString folder();

/// The file of domain (a reverse-DNS identifier): folder() + "/" + domain +
/// ".json". Path separators in domain are replaced so the file stays inside
/// the folder.
QString fileForDomain(const QString& domain);

} // namespace SettingsLocation
