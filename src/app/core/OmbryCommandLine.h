#pragma once

// Command-line probes answered without a display.

#include <QStringList>

#include <optional>

namespace OmbryCommandLine {

/// Runs the probe that args (the arguments after the program name) ask for
/// and returns its exit status, or nothing when they ask for none and the
/// application should start.
///   --version         prints "ulvenor-ombry <version>"
///   --print-settings  prints the settings as loaded at start, as JSON
std::optional<int> runProbe(const QStringList& args);

/// Loads the settings exactly as the controller does at start (the
/// predecessor's keys migrated first) and prints them as one indented JSON
/// object on stdout. Returns the exit status (0).
int printSettings();

} // namespace OmbryCommandLine
