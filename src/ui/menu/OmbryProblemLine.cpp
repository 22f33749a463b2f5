/*
 * The constructor sets what stays fixed, and showMessage sets visibility, colour and text on each
 * call, so a subclass only has to supply the sentence.
 */
#include "ui/menu/OmbryProblemLine.h"

#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTextDirection.h"

#include <QLabel>

OmbryProblemLine::OmbryProblemLine(const QString& objectName, int maximumLines, QWidget* parent)
    : OmbrySymbolLabel(QStringLiteral("info.circle"), ombryFont(10.5), parent) {
    setObjectName(objectName);
    setMaximumLines(maximumLines);
    textLabel()->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(textLabel());
}

void OmbryProblemLine::showMessage(const std::optional<QString>& message) {
    setVisible(message.has_value());
    if (!message) {
        return;
    }
    // The colour is picked anew on each call, so a visible line follows a switch between light and
    // dark only once showMessage runs again.
    setColor(ombryIsLight(this) ? QColor(0xC0, 0x25, 0x1D) : QColor(0xFF, 0x6B, 0x5E));
    setText(*message);
}
