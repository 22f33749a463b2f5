#pragma once

// Why the settings file could not be used as it should, for the user: the
// panel shows it and a desktop notification announces it, because a tray
// application started from a menu has nobody reading its stderr.

#include <QString>

struct OmbrySettingsProblem {
    enum class Kind {
        /// The file is there but cannot be read (its permissions, for
        /// instance): it is left as it is, and nothing is saved over it.
        unreadable,
        /// A change could not be written (a full disk, a read-only folder, a
        /// folder in the way); the values are kept in memory.
        notSaved,
        /// The file held no settings (not JSON, too large, …): it was moved
        /// aside and settings started afresh.
        movedAside,
    };

    Kind kind = Kind::notSaved;
    /// The settings file, or where it was moved to (movedAside).
    QString path;
    /// What went wrong, in English, as the log says it.
    QString detail;

    friend bool operator==(const OmbrySettingsProblem&, const OmbrySettingsProblem&) = default;
};
