#pragma once

// The panel's line about what keeps the application from seeing the windows
// (a desktop's helper not enabled, or loaded only at the next login), under
// the status line; hidden while all is well. It says the one thing the user
// can do, as `status` does, in the interface's language.

#include "ui/menu/OmbryProblemLine.h"
#include "values/OmbrySetupProblem.h"

class OmbrySetupProblemLine : public OmbryProblemLine {
    Q_OBJECT
public:
    explicit OmbrySetupProblemLine(QWidget* parent = nullptr);

    /// The localised sentence for problem; commands and names stay as
    /// they are typed.
    static QString message(const OmbrySetupProblem& problem);

    /// Re-reads the controller, the language and the appearance.
    void refresh();
};
