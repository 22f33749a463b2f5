#pragma once

// What keeps the backend from seeing the windows, for the user: a desktop's
// helper (GNOME Shell's extension) that is missing, switched off or not
// loaded yet, or one that still runs an older version than the one
// installed. `status` prints it in English on its `setup=` line; the panel
// shows it in the interface's language. Both fill the same sentence.

#include <QString>
#include <QStringList>

struct OmbrySetupProblem {
    enum class Kind {
        /// Installed, known to the shell, switched off (or never on).
        notEnabled,
        /// Installed after this login: the shell reads its extensions at
        /// login only.
        installedAfterLogin,
        /// Switched on but not answering: loaded at the next login.
        notAnswering,
        /// The shell tried to load it and failed (detail: its reason).
        failedToLoad,
        /// Made for another version of the shell.
        wrongShellVersion,
        /// Not installed at all.
        notInstalled,
        /// Answering, but older than the one installed since (an upgrade
        /// after login): it works without what came later, until the
        /// next login loads the new one.
        extensionOutdated,
    };

    Kind kind = Kind::notEnabled;
    /// The helper's name as its tools know it (the extension's uuid).
    QString helper;
    /// What the desktop said went wrong (failedToLoad), in its own words.
    QString detail;

    /// The English sentence with "%@" for the arguments, as the
    /// translation catalogues know it.
    static QString sentence(Kind kind);
    /// What fills the sentence's "%@", in order.
    QStringList arguments() const;
    /// The sentence in English, filled: the `setup=` line.
    QString english() const;

    friend bool operator==(const OmbrySetupProblem&, const OmbrySetupProblem&) = default;
};
