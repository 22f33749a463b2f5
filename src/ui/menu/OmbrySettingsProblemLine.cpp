/*
 * Turns the controller's settings problem, if there is one, into a red localised line, and hides
 * the line otherwise. refresh() reads everything anew but subscribes to nothing, so the owner has
 * to call it when the problem, the language or the appearance changes.
 */
#include "ui/menu/OmbrySettingsProblemLine.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTextDirection.h"

#include <QLabel>

OmbrySettingsProblemLine::OmbrySettingsProblemLine(QWidget* parent)
    : OmbrySymbolLabel(QStringLiteral("info.circle"), ombryFont(10.5), parent) {
    setObjectName(QStringLiteral("settingsProblem"));
    // Room for a sentence with a long path; what exceeds four lines is elided by the base class.
    setMaximumLines(4);
    // A path is shown as it is, never as markup.
    textLabel()->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(textLabel());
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
    // Reached only by a value outside the kinds above. With no default case, a compiler can warn
    // when a new kind has no sentence.
    return QString();
}

void OmbrySettingsProblemLine::refresh() {
    const OmbryController* app = OmbryController::sharedIfInstalled();
    // Without an installed controller there is no problem to report, so the line hides.
    const std::optional<OmbrySettingsProblem> problem = app ? app->settingsProblem() : std::nullopt;
    setVisible(problem.has_value());
    if (!problem) {
        // Text and colour of an earlier problem may stay behind; they are set again before the
        // line next appears.
        return;
    }
    setColor(ombryIsLight(this) ? QColor(0xC0, 0x25, 0x1D) : QColor(0xFF, 0x6B, 0x5E));
    setText(message(*problem));
}
