/*
 * Builds one English sentence from a setup problem in two steps: the kind picks a template with a
 * "%@" for each blank, then the blanks are filled from left to right with a list picked by the
 * same kind. The template holds no values, so one text serves for every helper and reason. The two
 * switches must agree: a template with two blanks needs a list of two.
 */
#include "values/OmbrySetupProblem.h"

QString OmbrySetupProblem::sentence(Kind kind) {
    switch (kind) {
    case Kind::notEnabled:
        return QStringLiteral("The GNOME Shell extension %@ is installed but not enabled: run "
                              "`gnome-extensions enable %@` (or switch it on in the Extensions "
                              "app).");
    case Kind::installedAfterLogin:
        return QStringLiteral("The GNOME Shell extension %@ was installed after this login: log "
                              "out and back in once, then run `gnome-extensions enable %@` (or "
                              "switch it on in the Extensions app).");
    case Kind::notAnswering:
        return QStringLiteral("The GNOME Shell extension %@ is enabled but does not answer: log "
                              "out and back in once.");
    case Kind::failedToLoad:
        return QStringLiteral("The GNOME Shell extension %@ failed to load (%@): log out and back "
                              "in once; if it persists, report it.");
    case Kind::wrongShellVersion:
        return QStringLiteral("The GNOME Shell extension %@ does not support this GNOME Shell "
                              "version: install the package built for it.");
    case Kind::notInstalled:
        return QStringLiteral("The GNOME Shell extension %@ is not installed: install the "
                              "ulvenor-ombry package again, then log out and back in once.");
    case Kind::extensionOutdated:
        return QStringLiteral("The GNOME Shell extension %@ was updated after this login: log out "
                              "and back in once to load the new version (until then the glass in "
                              "compatibility mode is not blurred).");
    }
    // Only a value outside the enumeration gets here, as each case returns; english() then gives
    // an empty string too.
    return QString();
}

QStringList OmbrySetupProblem::arguments() const {
    switch (kind) {
    case Kind::notEnabled:
    case Kind::installedAfterLogin:
        return {helper, helper};
    case Kind::failedToLoad:
        // The reason stands in brackets in its template, so an empty one would read "failed to
        // load ()".
        return {helper, detail.isEmpty() ? QStringLiteral("no reason given") : detail};
    case Kind::notAnswering:
    case Kind::wrongShellVersion:
    case Kind::extensionOutdated:
    case Kind::notInstalled:
        break;
    }
    return {helper};
}

QString OmbrySetupProblem::english() const {
    QString text = sentence(kind);
    for (const QString& argument : arguments()) {
        // Each pass fills the leftmost blank still open: for notEnabled, the first helper lands
        // after "extension" and the second in the command.
        const qsizetype at = text.indexOf(QLatin1String("%@"));
        if (at < 0) {
            break;
        }
        text.replace(at, 2, argument);
    }
    return text;
}
