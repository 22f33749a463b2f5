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

/// Loads the settings exactly as the controller does at start (the
/// predecessor's keys migrated first) and prints them as one indented JSON
/// object on stdout. Returns the exit status (0).
int printSettings();

} // namespace OmbryCommandLine
