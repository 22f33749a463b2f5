/*
 * Shows one segment for each backdrop mode and reports clicks without changing the selection
 * itself. A click restores the checks to current_ and emits modeChosen(); the selection moves only
 * when the owner answers with setCurrent(). That method is the one place that writes the checks
 * and their spoken state, and the constructor, the clicks and retranslate() all go through it. The
 * selector paints the glass and the outline, and the segments above it paint the selected fill,
 * the focus ring and the text.
 */
#include "ui/settings/BackdropModeSelector.h"

#include "preferences/OmbryLanguagePreferences.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryContinuousRect.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryLiquidSurface.h"
#include "ui/theme/OmbryStylePalette.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr qreal kRowRadius = 11;
constexpr qreal kSegmentRadius = 8;
constexpr qreal kOutlineWidth = 0.8;
constexpr int kPadding = 4;
constexpr int kSpacing = 4;

/// One segment: a plain button whose whole rectangle is the hit area.
class BackdropModeSegment final : public QAbstractButton {
public:
    BackdropModeSegment(BackdropMode mode, qreal textSize, int height, QWidget* parent)
        : QAbstractButton(parent), mode_(mode), textSize_(textSize) {
        setCheckable(true);
        // Qt ignores setChecked(false) on the checked button of an auto-exclusive set.
        // setCurrent() needs to clear and set each segment freely, so it keeps the exclusivity
        // itself.
        setAutoExclusive(false);
        setFixedHeight(height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        // Segments take focus by Tab but not by a click.
        setFocusPolicy(Qt::TabFocus);
        setObjectName(QStringLiteral("modeSegment") + rawValue(mode));
    }

    BackdropMode mode() const { return mode_; }

    // The width is measured in the bolder weight of the checked state, so selecting a segment does
    // not change its hint. The 16 leaves 8 on each side of the text.
    QSize sizeHint() const override {
        const QFontMetrics metrics(ombryFont(textSize_, QFont::DemiBold));
        return {metrics.horizontalAdvance(text()) + 16, height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const OmbryStylePalette& style = ombryStyle(ombryIsLight(this));
        const QRectF area = rect();
        if (isChecked()) {
            painter.fillPath(ombryContinuousRect(area, kSegmentRadius), style.selected);
        }
        if (hasFocus() && focusVisible_) {
            QColor focus = style.accent;
            focus.setAlphaF(0.6f);
            painter.setPen(QPen(focus, 1.2));
            // The ring lies 1 inside the segment, so its radius shrinks by 1 to stay parallel to
            // the selected fill.
            painter.drawPath(ombryContinuousRect(area.adjusted(1, 1, -1, -1), kSegmentRadius - 1));
        }
        painter.setFont(ombryFont(textSize_, isChecked() ? QFont::DemiBold : QFont::Medium));
        painter.setPen(style.primary);
        painter.drawText(area, Qt::AlignCenter, text());
    }

    // Focus that returns for another reason, such as the window becoming active again, shows no
    // ring.
    void focusInEvent(QFocusEvent* event) override {
        // A focus ring only for keyboard navigation.
        focusVisible_ =
            event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        QAbstractButton::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override {
        focusVisible_ = false;
        QAbstractButton::focusOutEvent(event);
    }

private:
    BackdropMode mode_;
    qreal textSize_;
    bool focusVisible_ = false;
};

} // namespace

BackdropModeSelector::BackdropModeSelector(bool compact, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("modeSelector"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(kSpacing);
    for (const BackdropMode mode : allCases<BackdropMode>()) {
        auto* segment =
            new BackdropModeSegment(mode, compact ? 11.5 : 12.5, compact ? 30 : 34, this);
        connect(segment, &QAbstractButton::clicked, this, [this, mode] {
            // The segment shows the controller's mode, not its own toggling.
            setCurrent(current_);
            // The signal comes after the reset, so a receiver that calls setCurrent() at once has
            // the last word. In the other order the handler could go on to work with a changed
            // selection.
            emit modeChosen(mode);
        });
        // Equal stretch shares out the width evenly, apart from what a long text needs.
        row->addWidget(segment, 1);
        segments_.append(segment);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCurrent(current_);
    retranslate();
}

// There is no early return for an unchanged mode: clicking the selected segment unchecks it, and
// this call has to check it again. setChecked() does not send clicked, so no modeChosen follows
// from here.
void BackdropModeSelector::setCurrent(BackdropMode mode) {
    current_ = mode;
    for (QAbstractButton* segment : std::as_const(segments_)) {
        // The cast holds because the constructor is the only place that fills segments_, and it
        // adds nothing but BackdropModeSegment.
        const bool current = static_cast<BackdropModeSegment*>(segment)->mode() == mode;
        segment->setChecked(current);
        segment->setAccessibleDescription(OmbryLanguagePreferences::shared().localized(
            current ? QStringLiteral("Selected") : QStringLiteral("Not selected")));
    }
    update();
}

// Returns null if no segment has the mode, so callers need to check.
QAbstractButton* BackdropModeSelector::segment(BackdropMode mode) const {
    for (QAbstractButton* segment : segments_) {
        if (static_cast<BackdropModeSegment*>(segment)->mode() == mode) {
            return segment;
        }
    }
    return nullptr;
}

void BackdropModeSelector::retranslate() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    setAccessibleName(language.localized(QStringLiteral("Background style")));
    for (QAbstractButton* segment : std::as_const(segments_)) {
        const QString raw = rawValue(static_cast<BackdropModeSegment*>(segment)->mode());
        segment->setText(language.localized(raw));
        segment->setAccessibleName(language.formatted(QStringLiteral("%@ background style"), raw));
    }
    // The spoken "Selected" and "Not selected" texts are translated in setCurrent(), so it runs
    // again with the same mode.
    setCurrent(current_);
    // New texts change the segments' size hints, so the surrounding layout is told to ask again.
    updateGeometry();
}

void BackdropModeSelector::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glass is painted here rather than by a graphics effect, so the row
    // also draws inside cards that are effects themselves.
    const bool light = ombryIsLight(this);
    ombryPaintLiquidSurface(painter, rect(), light, kRowRadius, layoutDirection());
    // Half of the 0.8 line is 0.4; with that inset the outer edge of the stroke meets the widget's
    // edge and is not clipped.
    const qreal inset = kOutlineWidth / 2.0;
    painter.setPen(QPen(ombryStyle(light).stroke, kOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        ombryContinuousRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRowRadius));
}
