#include "ui/menu/OmbrySetupProblemLine.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTextDirection.h"

#include <QLabel>
#include <QRegularExpression>

OmbrySetupProblemLine::OmbrySetupProblemLine(QWidget* parent)
    : OmbrySymbolLabel(QStringLiteral("info.circle"), ombryFont(10.5), parent) {
    setObjectName(QStringLiteral("setupProblem"));
    setMaximumLines(5);
    // Commands and the desktop's own words are shown as they are, never as
    // markup.
    textLabel()->setTextFormat(Qt::PlainText);
    textLabel()->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ombryAlignToInterface(textLabel());
    refresh();
}

QString OmbrySetupProblemLine::message(const OmbrySetupProblem& problem) {
    // Names and commands inside a right-to-left sentence stay left to
    // right, and whole.
    QStringList arguments;
    for (const QString& argument : problem.arguments()) {
        arguments << QChar(0x2066) + argument + QChar(0x2069);
    }
    QString text = OmbryLanguagePreferences::shared().formatted(
        OmbrySetupProblem::sentence(problem.kind), arguments);
    static const QRegularExpression command(QStringLiteral("(`[^`]*`)"));
    text.replace(command, QChar(0x2066) + QStringLiteral("\\1") + QChar(0x2069));
    return text;
}

void OmbrySetupProblemLine::refresh() {
    const OmbryController* app = OmbryController::sharedIfInstalled();
    const std::optional<OmbrySetupProblem> problem = app ? app->setupProblem() : std::nullopt;
    setVisible(problem.has_value());
    if (!problem) {
        return;
    }
    setColor(ombryIsLight(this) ? QColor(0xC0, 0x25, 0x1D) : QColor(0xFF, 0x6B, 0x5E));
    setText(message(*problem));
}
