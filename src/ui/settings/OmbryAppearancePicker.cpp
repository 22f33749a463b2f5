/*
 * Each segment is a button that paints itself and keeps no choice of its own: a click writes its
 * mode to the shared appearance preferences, and painting reads the mode back from there. The
 * picker listens to the preferences object, to the notification named by ombryAppearanceChanged
 * and to its own palette changes, and leads all three into refresh(). That method rewrites the
 * description, renews the colours and the symbol and asks the segments to repaint, so a click
 * reaches the screen by way of the preferences. The flag refreshing_ keeps a palette change raised
 * during a refresh from starting another.
 */
#include "ui/settings/OmbryAppearancePicker.h"

#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "preferences/OmbryNotificationCenter.h"
#include "ui/settings/SettingsBlocks.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbrySymbols.h"
#include "values/RawValueEnum.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int kSegmentHeight = 31;

QFont segmentFont(bool current) {
    return ombryFont(12, current ? QFont::DemiBold : QFont::Medium);
}

} // namespace

OmbryAppearanceSegment::OmbryAppearanceSegment(OmbryAppearanceMode mode, QWidget* parent)
    : QAbstractButton(parent), mode_(mode) {
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kSegmentHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The mode's raw value doubles as the key of its localised label.
    setText(OmbryLanguagePreferences::shared().localized(rawValue(mode)));
    setAccessibleName(text());
    // The preferences hold the choice; a checked state here would be a second copy that could
    // disagree with isCurrent().
    setCheckable(false);
    connect(this, &QAbstractButton::clicked, this,
            [this] { OmbryAppearancePreferences::shared().setMode(mode_); });
}

bool OmbryAppearanceSegment::isCurrent() const {
    return OmbryAppearancePreferences::shared().mode() == mode_;
}

QSize OmbryAppearanceSegment::sizeHint() const {
    // Measured in the semibold font even for a segment that is not current, so the hint stays the
    // same when the choice moves. A label 50 wide gives 70.
    return {QFontMetrics(segmentFont(true)).horizontalAdvance(text()) + 20, kSegmentHeight};
}

QSize OmbryAppearanceSegment::minimumSizeHint() const {
    // The factor matches the smallest font scale in paintEvent(): a hint of 70 gives a minimum of
    // 60.
    return {qRound(sizeHint().width() * 0.86), kSegmentHeight};
}

void OmbryAppearanceSegment::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const OmbryStylePalette& style = ombryStyle(ombryIsLight(this));
    const bool current = isCurrent();
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (current) {
        QPainterPath shape;
        shape.addRoundedRect(area, 8, 8);
        painter.fillPath(shape, style.selected);
    }
    if (hasFocus()) {
        // Drawn after the fill, one pixel further in and with a radius smaller by one, so the ring
        // stays visible on the current segment and follows its corners.
        painter.setPen(QPen(style.accent, 1.2));
        painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 7, 7);
    }
    // One line, shrinking to 0.86 of the size before it is elided.
    QFont font = segmentFont(current);
    const qreal available = width() - 8;
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text());
    // With 60 available, a label of 66 is scaled by about 0.91, while one of 80 would need 0.75,
    // is held at 0.86 and gets elided below. In a widget narrower than 8 an empty label passes the
    // first test, so the second keeps the division from a zero.
    if (natural > available && natural > 0) {
        font.setPointSizeF(font.pointSizeF() * qMax(0.86, available / natural));
    }
    painter.setFont(font);
    painter.setPen(current ? style.primary : style.secondary);
    // Measured again in the font as scaled, or a label that fits after shrinking would still be
    // cut.
    const QString shown =
        QFontMetrics(font).elidedText(text(), Qt::ElideRight, static_cast<int>(available));
    painter.drawText(rect(), Qt::AlignCenter, shown);
}

OmbryAppearancePicker::OmbryAppearancePicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("appearancePicker"));
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setSpacing(7);
    symbol_ = new QLabel(this);
    symbol_->setFixedSize(14, 14);
    header->addWidget(symbol_);
    title_ = settingsLabel(language.localized(QStringLiteral("App appearance")),
                           ombryFont(12, QFont::DemiBold), SettingsInk::primary, false, this);
    header->addWidget(title_, 1);
    column->addLayout(header);

    row_ = new QWidget(this);
    row_->setObjectName(QStringLiteral("appearanceSegments"));
    auto* segments = new QHBoxLayout(row_);
    segments->setContentsMargins(3, 3, 3, 3);
    segments->setSpacing(3);
    for (const OmbryAppearanceMode mode : allCases<OmbryAppearanceMode>()) {
        // The row owns the segments; segments_ holds plain pointers for refresh() to walk. Equal
        // stretch factors share out the spare width evenly.
        auto* segment = new OmbryAppearanceSegment(mode, row_);
        segments_.append(segment);
        segments->addWidget(segment, 1);
    }
    // The segments sit in a track; the current one is raised in it.
    settingsWell(row_, 10);
    column->addWidget(row_);

    description_ = settingsLabel(QString(), ombryFont(11), SettingsInk::secondary, true, this);
    description_->setObjectName(QStringLiteral("appearanceDescription"));
    column->addWidget(description_);

    // The preferences and the notification centre are shared objects; naming this as receiver and
    // as context ends both connections when the picker is destroyed.
    connect(&OmbryAppearancePreferences::shared(), &OmbryAppearancePreferences::objectDidChange,
            this, &OmbryAppearancePicker::refresh);
    connect(&OmbryNotificationCenter::defaultCenter(), &OmbryNotificationCenter::posted, this,
            [this](const QString& name) {
                // The centre sends all its notifications through one signal, so the name has to be
                // compared here.
                if (name == ombryAppearanceChanged) {
                    refresh();
                }
            });
    // The description was created empty and the symbol without a picture; the first refresh fills
    // both.
    refresh();
}

QString OmbryAppearancePicker::description(OmbryAppearanceMode mode, bool systemIsDark) {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    if (mode == OmbryAppearanceMode::automatic) {
        // The scheme's name is localised by itself before it goes into the localised sentence: a
        // dark desktop puts the word for "Dark" in place of %@.
        return language.formatted(
            QStringLiteral("Follows Mac Settings automatically · Currently %@"),
            language.localized(systemIsDark ? QStringLiteral("Dark") : QStringLiteral("Light")));
    }
    return language.formatted(QStringLiteral("Use %@ for OMBRY, regardless of Mac Settings."),
                              language.localized(rawValue(mode)));
}

void OmbryAppearancePicker::refresh() {
    // Must be cleared again on each way out. A return added before the end would leave the flag
    // set, and later palette changes would be ignored.
    refreshing_ = true;
    const OmbryAppearanceMode mode = OmbryAppearancePreferences::shared().mode();
    const bool systemIsDark = OmbryAppearancePreferences::systemScheme() == OmbryColorScheme::dark;
    description_->setText(description(mode, systemIsDark));
    settingsRecolor(this);
    // The colour is part of the pixmap, so a change of scheme needs a new one; a repaint alone
    // would show the old ink.
    symbol_->setPixmap(ombrySymbolPixmap(QStringLiteral("circle.lefthalf.filled"), 13,
                                         ombryStyle(ombryIsLight(this)).secondary, this));
    for (OmbryAppearanceSegment* segment : segments_) {
        // A repaint is enough, because paintEvent() asks the preferences which segment is current.
        segment->update();
        // Segments have no checked state whose change would be announced, so the current one is
        // reported by hand, and only while an accessibility client is active. The state passed
        // along marks what changed, not the whole state of the segment.
        if (segment->isCurrent() && QAccessible::isActive()) {
            QAccessible::State state;
            state.selected = true;
            QAccessibleStateChangeEvent event(segment, state);
            QAccessible::updateAccessibility(&event);
        }
    }
    refreshing_ = false;
}

void OmbryAppearancePicker::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A change from outside needs the symbol drawn again; one that arrives while refresh() is
    // recolouring is already being dealt with.
    if (event->type() == QEvent::PaletteChange && !refreshing_) {
        refresh();
    }
}
