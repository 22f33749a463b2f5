#pragma once

// A line of the panel about something the user has to put right, under the
// status line: the information symbol and one sentence in red, shown as
// plain text (paths, commands and the desktop's own words are never markup);
// hidden while all is well. What it says comes from the line that uses it
// (a settings file, the desktop's helper).

#include "ui/menu/OmbrySymbolLabel.h"

#include <optional>

class OmbryProblemLine : public OmbrySymbolLabel {
    Q_OBJECT
public:
    /// objectName names the line for tests and style; the sentence wraps
    /// onto maximumLines lines at the most.
    OmbryProblemLine(const QString& objectName, int maximumLines, QWidget* parent = nullptr);

protected:
    /// Shows message in the colour for the current appearance, or hides
    /// the line when there is none.
    void showMessage(const std::optional<QString>& message);
};
