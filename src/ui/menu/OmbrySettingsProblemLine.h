#pragma once

// The panel's line about a settings file that cannot be read or saved, under
// the status line; hidden while all is well. A tray application started from
// a menu has nobody reading its stderr, so this (and a desktop notification)
// is how the user learns that changes are not being kept.

#include "ui/menu/OmbryProblemLine.h"
#include "values/OmbrySettingsProblem.h"

class OmbrySettingsProblemLine : public OmbryProblemLine {
    Q_OBJECT
public:
    explicit OmbrySettingsProblemLine(QWidget* parent = nullptr);

    /// The localised sentence for problem, with its file path.
    static QString message(const OmbrySettingsProblem& problem);

    /// Re-reads the controller, the language and the appearance.
    void refresh();
};
