#pragma once

// One tint of the palette as a round swatch: a circle in the tint, a ring
// (the slate accent on the current swatch, a faint label-coloured line on the
// others) and, on the current swatch only, a check mark in white on dark
// tints and in black on light ones. The circle is centred in the button's
// full width.

#include "values/TintPreset.h"

#include <QAbstractButton>
#include <QColor>

#include <optional>

class TintSwatchButton : public QAbstractButton {
    Q_OBJECT
public:
    /// A swatch for preset, diameter points across.
    TintSwatchButton(TintPreset preset, int diameter, QWidget* parent = nullptr);

    const TintPreset& preset() const { return preset_; }
    int diameter() const { return diameter_; }

    /// Whether this swatch is the current tint (drawn with ring and check).
    bool isCurrent() const { return current_; }
    void setCurrent(bool current);

    /// The colour the check mark is drawn in, or nothing when none is drawn
    /// (the swatch is not current).
    std::optional<QColor> checkmarkColor() const;

    /// Renews the tooltip and the accessible texts in the interface language.
    void retranslate();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TintPreset preset_;
    int diameter_;
    bool current_ = false;
    bool focusVisible_ = false;
};
