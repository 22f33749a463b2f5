#pragma once

// The one-line status of the backdrop under the preview: the localised
// message of the controller's status with a check mark when the backdrop
// works ("active", "compatibility") and an info symbol otherwise.

#include "ui/menu/OmbrySymbolLabel.h"
#include "values/OmbryBackdropStatus.h"

class OmbryStatusLine : public OmbrySymbolLabel {
    Q_OBJECT
public:
    explicit OmbryStatusLine(QWidget* parent = nullptr);

    /// The symbol shown for status.
    static QString symbolFor(OmbryBackdropStatus status);

    /// Re-reads the controller, the language and the appearance.
    void refresh();
};
