#pragma once

// The backdrop card of the menu panel: the compact backdrop controls, the
// "Apply Settings" button and the line of feedback it leaves, in a box of
// fixed height so the card does not jump as the feedback changes.

#include "ui/theme/OmbryGlassCard.h"

class BackdropControls;
class OmbryController;
class QLabel;
class QPushButton;

class OmbryBackdropSettingsCard : public OmbryGlassCard {
    Q_OBJECT
public:
    explicit OmbryBackdropSettingsCard(QWidget* parent = nullptr);

    /// app's apply feedback in the interface language (a name in it stays
    /// as it is).
    static QString feedbackText(const OmbryController& app);

    /// Re-reads the controller, the language and the appearance.
    void refresh();

    BackdropControls* controls() const { return controls_; }
    QPushButton* applyButton() const { return apply_; }
    QLabel* feedbackLabel() const { return feedback_; }

signals:
    /// A slider of the controls started or stopped being dragged.
    void draggingChanged(bool dragging);

private:
    BackdropControls* controls_;
    QPushButton* apply_;
    QLabel* feedback_;
};
