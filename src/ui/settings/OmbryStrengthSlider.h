#pragma once

// A 0…1 strength slider in steps of 0.01 that tells when the user starts and
// stops editing it. A press anywhere on the groove moves the handle there and
// starts a drag.

#include <QColor>
#include <QSlider>

class OmbryStrengthSlider : public QSlider {
    Q_OBJECT
public:
    explicit OmbryStrengthSlider(QWidget* parent = nullptr);

    /// The strength shown, 0…1 in steps of 0.01.
    double strength() const { return value() / 100.0; }

    /// Shows strength (rounded to the nearest step, limited to 0…1) without
    /// reporting an edit. Ignored while the user drags the handle, so a
    /// round trip through the settings never fights the pointer.
    void showStrength(double strength);

    /// The colour of the filled part of the groove.
    void setTint(const QColor& tint);

signals:
    /// The user changed the strength (drag, click, keys or wheel).
    void strengthEdited(double strength);
    /// The user grabbed the handle.
    void editingStarted();
    /// The user let the handle go.
    void editingEnded();

private:
    bool showing_ = false;
};
