/*
 * Turns the controller's current setup problem into a localised sentence for the base class to
 * show: refresh() fetches the problem and message() words it.
 */
#include "ui/menu/OmbrySetupProblemLine.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"

#include <QLabel>
#include <QRegularExpression>

OmbrySetupProblemLine::OmbrySetupProblemLine(QWidget* parent)
    : OmbryProblemLine(QStringLiteral("setupProblem"), 5, parent) {
    // The command can be copied into a terminal.
    textLabel()->setTextInteractionFlags(Qt::TextSelectableByMouse);
    refresh();
}

QString OmbrySetupProblemLine::message(const OmbrySetupProblem& problem) {
    // Names and commands inside a right-to-left sentence stay left to
    // right, and whole.
    QStringList arguments;
    for (const QString& argument : problem.arguments()) {
        // U+2066 opens a left-to-right isolate and U+2069 closes it, so the two must stay paired.
        arguments << QChar(0x2066) + argument + QChar(0x2069);
    }
    QString text = OmbryLanguagePreferences::shared().formatted(
        OmbrySetupProblem::sentence(problem.kind), arguments);
    // The group includes the backquotes, so they stay visible; excluding them inside it keeps two
    // commands in one sentence as separate matches.
    static const QRegularExpression command(QStringLiteral("(`[^`]*`)"));
    text.replace(command, QChar(0x2066) + QStringLiteral("\\1") + QChar(0x2069));
    return text;
}

void OmbrySetupProblemLine::refresh() {
    const OmbryController* app = OmbryController::sharedIfInstalled();
    // Without an installed controller the result is the same as having no problem: an empty
    // message.
    const std::optional<OmbrySetupProblem> problem = app ? app->setupProblem() : std::nullopt;
    showMessage(problem ? std::optional<QString>(message(*problem)) : std::nullopt);
}
