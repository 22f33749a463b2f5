#pragma once

// Command-line probes answered without a display.

#include "app/core/OmbryCommandLineSyntax.h"

#include <optional>

namespace OmbryCommandLine {

/// Answers the entries that need neither a display nor a running instance
/// and returns the exit status, or nothing for the other entries.
///   --help            prints the help text on stdout
///   --version         prints "ulvenor-ombry <version>"
///   --print-settings  prints the settings as loaded at start, as JSON
std::optional<int> runProbe(const OmbryCommandLineSyntax::Entry& entry);

/// Reports a command-line error on stderr: the error, the usage and where to
/// find help. Returns the exit status for it.
int reportUsageError(const QString& error);

/// The text sent to the running instance for an instance command: the
/// verb's name, or "show-settings <index>" for show-settings.
QString instanceCommand(const OmbryCommandLineSyntax::Invocation& invocation);

/// The instance-channel command for `show-settings [section]`, given the
/// arguments after the verb: "show-settings <index>" with 0 for general (also
/// when no section is named), 1 appearance, 2 applications, 3 about. Nothing
/// for an unknown section or more than one argument.
std::optional<QString> showSettingsCommand(const QStringList& sectionArgs);

/// The section index of a "show-settings <index>" command, or nothing when
/// command is not one.
std::optional<int> showSettingsSection(const QString& command);

/// Loads the settings exactly as the controller does at start (the
/// predecessor's keys migrated first) and prints them as one indented JSON
/// object on stdout, changing nothing on disk; says on stderr what the
/// application would write or move aside at start-up. Returns the exit
/// status (0).
int printSettings();

} // namespace OmbryCommandLine
