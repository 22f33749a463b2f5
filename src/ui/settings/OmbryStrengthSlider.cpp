/*
 * Maps a strength of 0…1 onto an integer slider of 0…100 and keeps changes by the user apart from
 * those made by code. Both end in valueChanged; showStrength() raises showing_ around its own, so
 * only the others are reported as strengthEdited(). The editing signals follow the press and
 * release of the handle, so key and wheel changes arrive without them.
 */
#include "ui/settings/OmbryStrengthSlider.h"

#include <QPalette>
#include <QProxyStyle>

#include <algorithm>
#include <cmath>

namespace {

/// The application's style, except that a left press on the groove jumps the
/// handle to the pointer (and so starts a drag) instead of paging.
class AbsoluteClickStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_Slider_AbsoluteSetButtons) {
            return Qt::LeftButton;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

OmbryStrengthSlider::OmbryStrengthSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    auto* style = new AbsoluteClickStyle;
    // setStyle() does not take ownership, so the slider becomes the style's parent and deletes it.
    style->setParent(this);
    setStyle(style);
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(10);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this, [this](int value) {
        if (!showing_) {
            emit strengthEdited(value / 100.0);
        }
    });
    connect(this, &QSlider::sliderPressed, this, &OmbryStrengthSlider::editingStarted);
    connect(this, &QSlider::sliderReleased, this, &OmbryStrengthSlider::editingEnded);
}

void OmbryStrengthSlider::showStrength(double strength) {
    if (isSliderDown()) {
        return;
    }
    // NaN and infinities count as 0, since rounding them to an integer has no defined result.
    // Otherwise 1.7 becomes 100 steps and 0.346 becomes 35.
    const double limited = std::isfinite(strength) ? std::clamp(strength, 0.0, 1.0) : 0.0;
    const int steps = static_cast<int>(std::lround(limited * 100.0));
    if (steps == value()) {
        return;
    }
    // setValue() emits valueChanged before it returns, so the flag is needed just for this call.
    showing_ = true;
    setValue(steps);
    showing_ = false;
}

void OmbryStrengthSlider::setTint(const QColor& tint) {
    QPalette p = palette();
    // The disabled group is left alone, so a disabled slider keeps its former highlight colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, tint);
    }
    setPalette(p);
}
