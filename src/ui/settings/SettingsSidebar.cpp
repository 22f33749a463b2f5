/*
 * Builds and paints the settings window's side column, with the brand, one row per section and a
 * credit line. A click does not mark its row directly: select() stores the index in the shared
 * SettingsNavigation, whose signal runs showSelection(), and that marks the row with the matching
 * index. A selection made elsewhere takes the same path, so the rows cannot disagree with the
 * navigation. Title colours and icons are set ahead of painting, so restyle() must run after an
 * appearance change.
 */
#include "ui/settings/SettingsSidebar.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryMark.h"
#include "ui/settings/SettingsBlocks.h"
#include "ui/settings/SettingsNavigation.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryDarkStyle.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryLightStyle.h"
#include "ui/theme/OmbryLiquidSurface.h"
#include "ui/theme/OmbrySectionEyebrow.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbrySymbols.h"
#include "ui/theme/OmbryTheme.h"
#include "ui/theme/OmbryWindowMaterial.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

/// The credit line: the maker and the year, shown as it is.
const QString kCredit = QStringLiteral("© 2025 ULVENOR SOFTWARE");

// The round mark shown in the selected row. It resolves its colour at each paint, so a repaint is
// enough after an appearance change.
class Dot : public QWidget {
public:
    explicit Dot(QWidget* parent) : QWidget(parent) { setFixedSize(5, 5); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(OmbryTheme::bronze().resolved(this));
        painter.drawEllipse(rect());
    }
};

} // namespace

// A button whose visible content is child labels, while paintEvent() adds only the selected
// background and the focus ring.
SettingsSidebarRow::SettingsSidebarRow(int index, const QString& titleKey, const QString& symbol,
                                       QWidget* parent)
    : QAbstractButton(parent), index_(index), symbol_(symbol) {
    setObjectName(QStringLiteral("sidebarRow%1").arg(index));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const QString title = OmbryLanguagePreferences::shared().localized(titleKey);
    // paintEvent() does not draw the button's own text; the title label below shows it. The text
    // and the accessible name still identify the row to assistive technology.
    setText(title);
    setAccessibleName(title);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(13, 0, 13, 0);
    row->setSpacing(11);
    icon_ = new QLabel(this);
    icon_->setFixedSize(19, 19);
    icon_->setAlignment(Qt::AlignCenter);
    // Icon, title and dot let mouse events through, so a click anywhere on the row reaches the
    // button itself.
    icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(icon_);
    title_ = new QLabel(title, this);
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(title_, 1);
    dot_ = new Dot(this);
    dot_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(dot_);
    // Gives the title its font and colour and the icon its pixmap for the first time, so it has to
    // follow the creation of all three children.
    setSelected(false);
}

// Hiding the dot also frees its place in the layout, which lets the title use that width.
void SettingsSidebarRow::setSelected(bool selected) {
    selected_ = selected;
    title_->setFont(ombryFont(12.5, selected ? QFont::DemiBold : QFont::Medium));
    dot_->setVisible(selected);
    restyle();
}

void SettingsSidebarRow::restyle() {
    const OmbryStylePalette& style = ombryStyle(ombryIsLight(this));
    const QColor color = selected_ ? style.accent : style.secondary;
    QPalette palette = title_->palette();
    // Both groups are set so that the title keeps its colour when the window loses focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
    }
    title_->setPalette(palette);
    // The colour is drawn into the pixmap, so the icon must be made again whenever the selection
    // or the appearance changes.
    icon_->setPixmap(ombrySymbolPixmap(symbol_, 14, color, this));
    update();
}

QSize SettingsSidebarRow::sizeHint() const {
    // The 46 is the sidebar's left and right margin of 23 each, which leaves the width a row
    // really gets.
    return {SettingsSidebar::sidebarWidth - 46, rowHeight};
}

void SettingsSidebarRow::paintEvent(QPaintEvent*) {
    if (!selected_ && !focusVisible_) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool light = ombryIsLight(this);
    // The half-point inset keeps the antialiased edge inside the widget instead of being cut off
    // at its border.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (selected_) {
        // The surface goes first, and the translucent fill then tints it within the same radius of
        // 12.
        ombryPaintLiquidSurfaceBackground(painter, area, light, 12);
        const QColor fill = SettingsSidebar::selectedRowFill(light);
        QPainterPath shape;
        shape.addRoundedRect(area, 12, 12);
        painter.fillPath(shape, fill);
    }
    if (focusVisible_) {
        QPen pen(ombryStyle(light).accent, 1.5);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The ring sits 1 further in than the background, so its radius is 12 - 1 = 11 and the
        // corners stay parallel. Its 1.5 pen reaches 0.75 outwards from 1.5, so it ends 0.75
        // inside the widget.
        painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 11, 11);
    }
}

// Other reasons, such as a click or the window becoming active again, leave the ring off.
void SettingsSidebarRow::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    // The ring shows only for keyboard focus.
    focusVisible_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
}

void SettingsSidebarRow::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    focusVisible_ = false;
    update();
}

// The position in this list is the section's index in SettingsNavigation, from General at 0 to
// About at 3. Reordering it also affects select(), which treats index 2 as Applications. Titles
// are keys, looked up by the row.
const QList<SettingsSidebar::Section>& SettingsSidebar::sections() {
    static const QList<Section> list{
        {QStringLiteral("General"), QStringLiteral("slider.horizontal.3")},
        {QStringLiteral("Appearance"), QStringLiteral("circle.lefthalf.filled")},
        {QStringLiteral("Applications"), QStringLiteral("square.stack.3d.up")},
        {QStringLiteral("About"), QStringLiteral("info.circle")},
    };
    return list;
}

QColor SettingsSidebar::washColor(bool light) {
    QColor wash =
        light ? OmbryLightStyle::palette().softSurface : OmbryDarkStyle::palette().surface;
    // The palette's own alpha is scaled, not replaced: an opaque colour ends at 0.27 in light and
    // 0.37 in dark, and a translucent one stays proportionally weaker.
    wash.setAlphaF(wash.alphaF() * (light ? 0.27 : 0.37));
    return wash;
}

QColor SettingsSidebar::selectedRowFill(bool light) {
    QColor fill = ombryStyle(light).selected;
    fill.setAlphaF(fill.alphaF() * (light ? 0.25 : 0.3));
    return fill;
}

SettingsSidebar::SettingsSidebar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("settingsSidebar"));
    setFixedWidth(sidebarWidth);
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(23, 23, 23, 23);
    column->setSpacing(0);

    auto* brand = new QHBoxLayout;
    brand->setSpacing(12);
    brand->addWidget(new OmbryMark(47, this));
    auto* names = new QVBoxLayout;
    names->setSpacing(3);
    names->addStretch(1);
    names->addWidget(settingsLabel(language.localized(QStringLiteral("OMBRY")),
                                   ombryFont(18, QFont::DemiBold, OmbryFontDesign::standard, 2),
                                   SettingsInk::ink, false, this));
    names->addWidget(settingsLabel(language.localized(QStringLiteral("ULVENOR SOFTWARE")),
                                   ombryFont(8.5, QFont::Medium, OmbryFontDesign::standard, 1.15),
                                   SettingsInk::subInk, false, this));
    names->addStretch(1);
    brand->addLayout(names, 1);
    column->addLayout(brand);
    column->addSpacing(28);

    auto* eyebrow = new OmbrySectionEyebrow(QStringLiteral("Your workspace"), this);
    eyebrow->setContentsMargins(9, 0, 9, 0);
    column->addWidget(eyebrow);
    column->addSpacing(11);

    const QList<Section>& list = sections();
    for (int i = 0; i < list.size(); ++i) {
        auto* row = new SettingsSidebarRow(i, list[i].titleKey, list[i].symbol, this);
        // i is captured by value, so each row keeps its own index after the loop has moved on.
        connect(row, &QAbstractButton::clicked, this, [this, i] { select(i); });
        rows_.append(row);
        column->addWidget(row);
        // Gaps go only between rows: four sections get three gaps of 5, and none follows the last.
        if (i + 1 < list.size()) {
            column->addSpacing(5);
        }
    }
    // The stretch pushes the credit line to the bottom, and the fixed 17 keeps it apart from the
    // rows when there is no spare height.
    column->addStretch(1);
    column->addSpacing(17);
    QLabel* credit =
        settingsLabel(kCredit, ombryFont(8.5, QFont::Medium, OmbryFontDesign::standard, 0.8),
                      SettingsInk::subInk, true, this);
    credit->setObjectName(QStringLiteral("creditLine"));
    // settingsLabel() takes no opacity, so the ink is given again with 0.78.
    settingsSetInk(credit, SettingsInk::subInk, 0.78);
    column->addWidget(credit);

    connect(&SettingsNavigation::shared(), &SettingsNavigation::selectionChanged, this,
            &SettingsSidebar::showSelection);
    // The navigation may already hold another index than 0 when the sidebar is built, and no
    // signal will repeat it.
    showSelection();
}

void SettingsSidebar::select(int index) {
    SettingsNavigation::shared().setSelection(index);
    // Opening Applications also refreshes the running apps, after the selection has been
    // announced. Without an installed controller the section is still selected and the refresh is
    // skipped.
    if (index == 2) {
        if (OmbryController* app = OmbryController::sharedIfInstalled()) {
            app->updateRunningApps();
        }
    }
}

// Reads the index from the navigation instead of taking the signal's argument, so the constructor
// can call it too. Each row is set, which also clears the one marked before.
void SettingsSidebar::showSelection() {
    // A selection outside the sections marks no row (the view still shows
    // About for it).
    const int selection = SettingsNavigation::shared().selection();
    for (SettingsSidebarRow* row : rows_) {
        row->setSelected(row->index() == selection);
    }
}

// Renews the row colours and icons and the eyebrow. The labels made by settingsLabel() are not
// touched here; settingsRecolor() handles those.
void SettingsSidebar::restyle() {
    for (SettingsSidebarRow* row : rows_) {
        row->restyle();
    }
    for (OmbrySectionEyebrow* eyebrow : findChildren<OmbrySectionEyebrow*>()) {
        eyebrow->refresh();
    }
    update();
}

void SettingsSidebar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool light = ombryIsLight(this);
    painter.fillRect(rect(), ombryWindowMaterialColor(OmbryWindowMaterialKind::sidebar, light));
    // The wash is translucent and must come after the material, which would otherwise cover it.
    painter.fillRect(rect(), washColor(light));
}
