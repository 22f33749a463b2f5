/*
 * Turns the controller's settings problem into one sentence for the panel. refresh() fetches the
 * problem, message() words it by kind around the file's path, and the base class shows or hides
 * the line. The text is built on each refresh, so a change of problem or language appears with the
 * next call.
 */
#include "ui/menu/OmbrySettingsProblemLine.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"

OmbrySettingsProblemLine::OmbrySettingsProblemLine(QWidget* parent)
    : OmbryProblemLine(QStringLiteral("settingsProblem"), 4, parent) {
    refresh();
}

QString OmbrySettingsProblemLine::message(const OmbrySettingsProblem& problem) {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    switch (problem.kind) {
    case OmbrySettingsProblem::Kind::unreadable:
        return language.formatted(
            QStringLiteral("Settings cannot be read from %@. The file was left as it is, and "
                           "changes are not saved until it can be read."),
            problem.path);
    case OmbrySettingsProblem::Kind::notSaved:
        return language.formatted(
            QStringLiteral("Settings could not be saved to %@. Changes are kept until OMBRY "
                           "quits."),
            problem.path);
    case OmbrySettingsProblem::Kind::movedAside:
        return language.formatted(QStringLiteral("The settings file could not be used and was "
                                                 "moved to %@. Settings started afresh."),
                                  problem.path);
    }
    // Reached only by a kind with no case above.
    return QString();
}

void OmbrySettingsProblemLine::refresh() {
    const OmbryController* app = OmbryController::sharedIfInstalled();
    // With no controller installed there is no problem to report, so the line hides just as it
    // does when the controller reports none.
    const std::optional<OmbrySettingsProblem> problem = app ? app->settingsProblem() : std::nullopt;
    showMessage(problem ? std::optional<QString>(message(*problem)) : std::nullopt);
}
