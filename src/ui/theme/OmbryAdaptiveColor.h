#pragma once

// A pair of a light and a dark colour. A stored interface appearance of
// exactly "Light" or "Dark" fixes the pair to one side when the colour is
// made; otherwise it resolves by the scheme it is drawn in, every time.

#include "values/OmbryAppearanceMode.h"

#include <QColor>

#include <optional>

class QWidget;

class OmbryAdaptiveColor {
public:
    /// A pair that resolves by the drawing scheme; fixed, when given, pins it.
    OmbryAdaptiveColor(QColor light, QColor dark,
                       std::optional<OmbryColorScheme> fixed = std::nullopt);

    /// The colour for a drawing scheme (ignored when the pair is fixed).
    QColor resolved(OmbryColorScheme drawing) const;
    /// The colour as widget draws it (ombryColorScheme(widget)).
    QColor resolved(const QWidget* widget) const;

    /// The side the stored appearance pinned, or nothing when it follows the
    /// drawing scheme.
    std::optional<OmbryColorScheme> fixedScheme() const { return fixed_; }
    QColor light() const { return light_; }
    QColor dark() const { return dark_; }

    /// The same pair with every alpha multiplied by opacity.
    OmbryAdaptiveColor withOpacity(qreal opacity) const;

private:
    QColor light_;
    QColor dark_;
    std::optional<OmbryColorScheme> fixed_;
};

/// The pair fixed by the shared appearance preferences' stored scheme right
/// now (OmbryAppearancePreferences::storedScheme()), else dynamic: it then
/// follows the drawing scheme.
OmbryAdaptiveColor ombryAdaptiveColor(const QColor& light, const QColor& dark);
