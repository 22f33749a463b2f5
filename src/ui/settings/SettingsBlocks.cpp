/*
 * Provides the shared labels, buttons, check boxes, headings and small painted widgets of the
 * settings sections, along with their colours. The label and button helpers store a role on the
 * widget as a dynamic property and then colour it from that role. settingsRecolor() walks a widget
 * tree later and applies the same roles again for the current look, so the sections need not
 * remember which colour went where. The widgets that paint themselves keep a role or look the
 * colour up while painting, and need only a repaint.
 */
#include "ui/settings/SettingsBlocks.h"

#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbrySwitch.h"
#include "ui/menu/OmbrySymbolLabel.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryContrast.h"
#include "ui/theme/OmbryDarkStyle.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryLightStyle.h"
#include "ui/theme/OmbryLiquidSurface.h"
#include "ui/theme/OmbryRgb.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbrySymbols.h"
#include "ui/theme/OmbryTextDirection.h"
#include "ui/theme/OmbryTheme.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// A widget without the property returns an invalid QVariant. That is how the paint functions tell
// widgets set up here from others met in the same tree.
constexpr const char* kInkProperty = "ombrySettingsInk";
constexpr const char* kOpacityProperty = "ombrySettingsInkOpacity";
constexpr const char* kButtonProperty = "ombrySettingsButton";

void paintButton(QAbstractButton* button) {
    const QVariant prominent = button->property(kButtonProperty);
    // Tests whether the property exists, not its value: false is a valid entry and means a plain
    // button. Check boxes and switches are abstract buttons as well, and without the property they
    // leave here untouched.
    if (!prominent.isValid()) {
        return;
    }
    const bool light = ombryIsLight(button);
    const OmbryStylePalette& style = ombryStyle(light);
    const SettingsButtonColors colors = settingsButtonColors(light, prominent.toBool());
    // HexArgb keeps the alpha channel, so translucent palette colours survive the trip through
    // text. The rules are written for QPushButton; %4 is the accent, shared by the hover and focus
    // borders.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; "
                       "border-radius: 7px; padding: 5px 12px; }"
                       "QPushButton:hover { border-color: %4; }"
                       "QPushButton:focus { border: 1.5px solid %4; }"
                       "QPushButton:disabled { color: %5; }")
            .arg(colors.fill.name(QColor::HexArgb), colors.text.name(QColor::HexArgb),
                 colors.border.name(QColor::HexArgb), style.accent.name(QColor::HexArgb),
                 style.secondary.name(QColor::HexArgb)));
}

void paintLabel(QLabel* label) {
    const QVariant ink = label->property(kInkProperty);
    if (!ink.isValid()) {
        return;
    }
    QColor color = settingsInkColor(static_cast<SettingsInk>(ink.toInt()), label);
    const QVariant opacity = label->property(kOpacityProperty);
    if (opacity.isValid()) {
        // Multiplies instead of replacing, so an ink that is already translucent stays in
        // proportion: alpha 0.8 with opacity 0.5 gives 0.4.
        color.setAlphaF(color.alphaF() * opacity.toReal());
    }
    QPalette palette = label->palette();
    // The disabled group is left alone, so a disabled label keeps the palette's own look. The Link
    // role is set for SettingsLinkLabel, which reads its colour from there when the palette
    // changes.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::Link, color);
    }
    label->setPalette(palette);
}

void tintSwitch(OmbrySwitch* toggle) {
    const bool light = ombryIsLight(toggle);
    toggle->setTint(light ? OmbryLightStyle::palette().accent
                          : OmbryTheme::accentDark().resolved(toggle));
    toggle->setOffColors(settingsSwitchOffTrack(light), QColor(Qt::white));
}

} // namespace

QColor settingsSwitchOffTrack(bool light) {
    // Dark enough in light, light enough in dark, that the track of a switch
    // that is off stands out from the card and the white knob from the track.
    return light ? QColor::fromRgbF(0.5f, 0.55f, 0.61f) : QColor::fromRgbF(0.42f, 0.47f, 0.54f);
}

// Takes a flag instead of a widget, so the dark accent and the text on it are picked by variant,
// not resolved. The members are fill, text and border, in that order. The prominent border is the
// fill at 1/1.15 of its brightness: a value of 230 becomes 200.
SettingsButtonColors settingsButtonColors(bool light, bool prominent) {
    const OmbryStylePalette& style = ombryStyle(light);
    if (!prominent) {
        return {style.softSurface, style.primary, style.stroke};
    }
    const QColor accent = light ? style.accent : OmbryTheme::accentDark().dark();
    return {accent, light ? OmbryTheme::onAccent().light() : OmbryTheme::onAccent().dark(),
            accent.darker(115)};
}

// Some roles resolve against the widget through the theme, others come from the style palette for
// the widget's current look. The result is a plain colour that does not follow later changes, so
// callers ask again when recolouring or painting.
QColor settingsInkColor(SettingsInk ink, const QWidget* widget) {
    const OmbryStylePalette& style = ombryStyle(ombryIsLight(widget));
    switch (ink) {
    case SettingsInk::ink:
        return OmbryTheme::ink().resolved(widget);
    case SettingsInk::subInk:
        return OmbryTheme::subInk().resolved(widget);
    case SettingsInk::bronze:
        return OmbryTheme::bronze().resolved(widget);
    case SettingsInk::primary:
        return style.primary;
    case SettingsInk::secondary:
        return style.secondary;
    case SettingsInk::accent:
        return style.accent;
    case SettingsInk::error:
        return ombryIsLight(widget) ? QColor(0xC0, 0x25, 0x1D) : QColor(0xFF, 0x6B, 0x5E);
    }
    // Reached when the number matches no case, which is possible because the paint functions cast
    // a stored integer back to the enum.
    return style.primary;
}

void settingsSetInk(QLabel* label, SettingsInk ink, qreal opacity) {
    label->setProperty(kInkProperty, static_cast<int>(ink));
    // Full opacity needs no entry, since paintLabel() treats a missing one as no change to the
    // ink's alpha.
    if (opacity < 1) {
        label->setProperty(kOpacityProperty, opacity);
    }
    // Comes last because paintLabel() reads the properties written above.
    paintLabel(label);
}

// Expects text that is already localized. Plain text format makes markup in it, say in an
// application's name, appear literally. Wrapping labels align to the top and single lines to the
// middle; a caller wanting another alignment sets it afterwards.
QLabel* settingsLabel(const QString& text, const QFont& font, SettingsInk ink, bool wrap,
                      QWidget* parent) {
    auto* label = new QLabel(ombryInterfaceText(text), parent);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(label, wrap ? Qt::AlignTop : Qt::AlignVCenter);
    settingsSetInk(label, ink);
    return label;
}

void settingsStyleButton(QAbstractButton* button, bool prominent) {
    // Must precede paintButton(), which returns early for a button without this property.
    button->setProperty(kButtonProperty, prominent);
    button->setCursor(Qt::PointingHandCursor);
    paintButton(button);
}

void settingsStyleCheckBox(QCheckBox* box) {
    const bool light = ombryIsLight(box);
    const OmbryStylePalette& style = ombryStyle(light);
    const SettingsButtonColors on = settingsButtonColors(light, true);
    const QColor outline = settingsCheckBoxOutline(light);
    // The dark well fill is only 60 percent opaque, so it is combined with the card surface to get
    // the indicator's face colour.
    const QColor face = ombryComposite(settingsWellColors(light).fill, style.surface);
    const QString sheet =
        QStringLiteral(
            "QCheckBox { color: %1; spacing: 8px; }"
            "QCheckBox::indicator { width: 14px; height: 14px; border-radius: 4px; "
            "border: 1.5px solid %2; background: %3; }"
            "QCheckBox::indicator:hover, QCheckBox::indicator:focus { border-color: %4; }"
            "QCheckBox::indicator:checked { background: %4; border-color: %4; "
            "image: url(:/icons/box-check-%5.svg); }"
            "QCheckBox::indicator:disabled { border-color: %6; }")
            .arg(ombryCss(style.primary), ombryCss(outline), ombryCss(face), ombryCss(on.fill),
                 light ? QStringLiteral("light") : QStringLiteral("dark"), ombryCss(style.stroke));
    // settingsRecolor() comes through here for each check box under its root. Setting a sheet
    // makes Qt work out the style again, which is skipped when the look has not changed.
    if (box->styleSheet() != sheet) {
        box->setStyleSheet(sheet);
    }
}

QColor settingsCheckBoxOutline(bool light) {
    return light ? QColor::fromRgbF(0.5f, 0.56f, 0.63f) : QColor::fromRgbF(0.5f, 0.57f, 0.66f);
}

// Covers the descendants of root; root itself is only repainted. Call it after the look has
// changed, since each helper reads light or dark from its widget at that moment.
void settingsRecolor(QWidget* root) {
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        paintButton(button);
    }
    // Check boxes carry no marker, so each one below root gets the sheet here, including those
    // that were never passed to settingsStyleCheckBox().
    for (QCheckBox* box : root->findChildren<QCheckBox*>()) {
        settingsStyleCheckBox(box);
    }
    for (QLabel* label : root->findChildren<QLabel*>()) {
        paintLabel(label);
    }
    for (OmbrySymbolLabel* label : root->findChildren<OmbrySymbolLabel*>()) {
        // Symbol labels take their colour through setColor(), so they are handled apart from the
        // palette-based labels, using the same ink property.
        const QVariant ink = label->property(kInkProperty);
        if (ink.isValid()) {
            label->setColor(settingsInkColor(static_cast<SettingsInk>(ink.toInt()), label));
        }
    }
    for (OmbrySwitch* toggle : root->findChildren<OmbrySwitch*>()) {
        tintSwitch(toggle);
    }
    // Repainting root also repaints the children within it, which is enough for rules, icons and
    // tiles because they look their colours up in paintEvent().
    root->update();
}

OmbrySymbolLabel* settingsSymbolLabel(const QString& symbol, const QString& text, const QFont& font,
                                      SettingsInk ink, int maxLines, QWidget* parent) {
    auto* label = new OmbrySymbolLabel(symbol, font, parent);
    label->setMaximumLines(maxLines);
    label->setText(text);
    // Records the role for settingsRecolor(); the next line applies it for the first time.
    label->setProperty(kInkProperty, static_cast<int>(ink));
    label->setColor(settingsInkColor(ink, label));
    return label;
}

SettingsSymbolIcon::SettingsSymbolIcon(const QString& symbol, qreal points, SettingsInk ink,
                                       QWidget* parent)
    : QWidget(parent), symbol_(symbol), points_(points), ink_(ink) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SettingsSymbolIcon::sizeHint() const {
    // Rounds up and leaves a pixel on either side: 11 points give 13, and 11.5 give 14. With the
    // fixed size policy this is the size a layout uses.
    const int side = qCeil(points_) + 2;
    return {side, side};
}

void SettingsSymbolIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap symbol = ombrySymbolPixmap(symbol_, points_, settingsInkColor(ink_, this), this);
    // The pixmap is measured in device pixels and the widget in logical ones. At a ratio of 2, a
    // pixmap 22 wide counts as 11, so in a widget 13 wide it is drawn 1 from the edge; without the
    // division it would sit off centre.
    const QSizeF size = QSizeF(symbol.size()) / symbol.devicePixelRatioF();
    painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                       symbol);
}

// One pixel thick and expanding along its length, so the surrounding layout decides how long the
// line is.
SettingsRule::SettingsRule(bool vertical, QWidget* parent) : QWidget(parent) {
    if (vertical) {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

void SettingsRule::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), OmbryTheme::border().resolved(this));
}

SettingsSymbolTile::SettingsSymbolTile(const QString& symbol, QWidget* parent)
    : QWidget(parent), symbol_(symbol) {
    setFixedSize(33, 33);
}

void SettingsSymbolTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool light = ombryIsLight(this);
    // The half-pixel inset keeps the antialiased edge inside the widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    ombryPaintLiquidSurfaceBackground(painter, area, light, 10);
    QColor sand = OmbryTheme::sand().resolved(this);
    // Scales the colour's own alpha, so the surface painted before it still shows through. The
    // radius of 10 matches that surface, which keeps the tint within its corners.
    sand.setAlphaF(sand.alphaF() * 0.55);
    QPainterPath shape;
    shape.addRoundedRect(area, 10, 10);
    painter.fillPath(shape, sand);
    const QPixmap symbol =
        ombrySymbolPixmap(symbol_, 15, OmbryTheme::bronze().resolved(this), this);
    const QSizeF size = QSizeF(symbol.size()) / symbol.devicePixelRatioF();
    painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                       symbol);
}

// Takes text keys, not finished texts, and localizes them itself. The bottom margin of 2 adds to
// whatever spacing the section's column uses.
QWidget* settingsHeading(const QString& indexLabelKey, const QString& titleKey,
                         const QString& subtitleKey, QWidget* parent) {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    auto* heading = new QWidget(parent);
    heading->setObjectName(QStringLiteral("sectionHeading"));
    auto* column = new QVBoxLayout(heading);
    column->setContentsMargins(0, 0, 0, 2);
    column->setSpacing(7);
    // Upper case is applied after localization and with the language's own locale, since the rules
    // differ: Turkish turns i into a dotted capital. The key ABOUT gives "OMBRY  /  ABOUT" in
    // English.
    const QString eyebrowText =
        language.locale().toUpper(language.localized(QStringLiteral("OMBRY")) +
                                  QStringLiteral("  /  ") + language.localized(indexLabelKey));
    QLabel* eyebrow =
        settingsLabel(eyebrowText, ombryFont(10, QFont::DemiBold, OmbryFontDesign::rounded, 1.6),
                      SettingsInk::subInk, false, heading);
    eyebrow->setObjectName(QStringLiteral("headingEyebrow"));
    column->addWidget(eyebrow);
    QLabel* title = settingsLabel(language.localized(titleKey),
                                  ombryFont(27, QFont::DemiBold, OmbryFontDesign::rounded, -0.45),
                                  SettingsInk::ink, true, heading);
    title->setObjectName(QStringLiteral("headingTitle"));
    column->addWidget(title);
    QLabel* subtitle = settingsLabel(language.localized(subtitleKey), ombryFont(12),
                                     SettingsInk::subInk, true, heading);
    subtitle->setObjectName(QStringLiteral("headingSubtitle"));
    column->addWidget(subtitle);
    return heading;
}

SettingsPreferenceRow::SettingsPreferenceRow(const QString& titleKey, const QString& descriptionKey,
                                             const QString& symbol, QWidget* parent)
    : QWidget(parent) {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(13);
    row->addWidget(new SettingsSymbolTile(symbol, this), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    title_ = settingsLabel(language.localized(titleKey), ombryFont(12.5, QFont::DemiBold),
                           SettingsInk::primary, true, this);
    description_ = settingsLabel(language.localized(descriptionKey), ombryFont(11),
                                 SettingsInk::subInk, true, this);
    texts->addWidget(title_);
    texts->addWidget(description_);
    row->addLayout(texts, 1);
    row->addSpacing(8);
    switch_ = new OmbrySwitch(this);
    // The switch stands apart from its label, so a screen reader needs the title as its name. It
    // is taken from the label to be the same text as on screen.
    switch_->setAccessibleName(title_->text());
    // A switch stores its colours, so they are set here once and again by settingsRecolor().
    tintSwitch(switch_);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    connect(switch_, &QAbstractButton::toggled, this, &SettingsPreferenceRow::toggled);
}

// For showing stored state: with the switch's signals blocked, the row's own toggled is not
// emitted either, so a caller that saves on toggled does not save the value it has just loaded.
void SettingsPreferenceRow::setValue(bool value) {
    const QSignalBlocker block(switch_);
    switch_->setChecked(value);
}

namespace {

// A link whose colour is written into its markup: the toolkit would give an
// anchor the application palette's link colour, not the label's.
class SettingsLinkLabel : public QLabel {
public:
    SettingsLinkLabel(const QString& address, const QString& text, QWidget* parent)
        : QLabel(parent), address_(address), shown_(text) {}

    // Rebuilds the whole anchor from the unescaped address and text, with the colour the palette's
    // Link role has now.
    void renderMarkup() {
        // The three values go into one arg() call, which does not scan inserted text again. A
        // percent sequence such as %20 in the address therefore stays as it is. Escaping keeps
        // quotes and angle brackets from ending the attribute or the tag.
        const QString markup =
            QStringLiteral("<a href=\"%1\" style=\"color: %3; text-decoration: none;\">%2</a>")
                .arg(address_.toHtmlEscaped(), shown_.toHtmlEscaped(),
                     palette().color(QPalette::Link).name());
        // Skips the new layout that setText() brings when the colour is unchanged.
        if (markup != text()) {
            setText(markup);
        }
    }

protected:
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        // Connects the link to the common recolouring: paintLabel() sets a palette, the change
        // arrives here and the markup follows, with no special case in settingsRecolor().
        if (event->type() == QEvent::PaletteChange) {
            renderMarkup();
        }
    }

private:
    QString address_;
    QString shown_;
};

} // namespace

QLabel* settingsLink(const QString& address, const QString& text, const QFont& font,
                     SettingsInk ink, QWidget* parent) {
    auto* link = new SettingsLinkLabel(address, ombryInterfaceText(text), parent);
    link->setFont(font);
    link->setWordWrap(true);
    link->setTextFormat(Qt::RichText);
    link->setCursor(Qt::PointingHandCursor);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Leaves opening to the caller: QLabel emits linkActivated instead of launching the address.
    link->setOpenExternalLinks(false);
    ombryAlignToInterface(link, Qt::AlignTop);
    // The ink goes into the palette first, because renderMarkup() reads it from there. The
    // explicit call after it gives the label its text even if the palette did not change.
    settingsSetInk(link, ink);
    link->renderMarkup();
    return link;
}

QLabel* settingsChip(const QString& text, const QFont& font, SettingsInk ink, qreal radius,
                     int vertical, int horizontal, QWidget* parent) {
    QLabel* chip = settingsLabel(text, font, ink, false, parent);
    chip->setAlignment(Qt::AlignCenter);
    // The well covers the whole widget, so these margins act as the padding between its edge and
    // the text.
    chip->setContentsMargins(horizontal, vertical, horizontal, vertical);
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    settingsWell(chip, radius);
    return chip;
}

// Gives fill and stroke for a look, used both by the painted wells and for the face of check
// boxes. The dark fill is translucent, so what lies behind it matters.
SettingsWellColors settingsWellColors(bool light) {
    const OmbryStylePalette& style = ombryStyle(light);
    if (light) {
        return {OmbryTheme::sand().light(), style.stroke};
    }
    QColor fill = style.background;
    fill.setAlphaF(0.6f);
    return {fill, style.stroke};
}

namespace {

// Paints the well under the widget's own painting.
class WellPainter : public QObject {
public:
    // The widget becomes the parent, so the filter lives as long as what it paints.
    WellPainter(QWidget* widget, qreal radius) : QObject(widget), radius_(radius) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An event filter runs before the widget's own handler, so the well ends up beneath the
        // text. The colours are looked up on each paint, and a repaint is enough after a change of
        // look.
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            const SettingsWellColors colors = settingsWellColors(ombryIsLight(widget));
            // Must be gone before the widget paints, since a device takes one active painter at a
            // time; the end of this block sees to that.
            QPainter painter(widget);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF area = QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            painter.setPen(QPen(colors.stroke, 1));
            painter.setBrush(colors.fill);
            painter.drawRoundedRect(area, radius_, radius_);
        }
        // False passes the event on; true would swallow it and leave the widget without its own
        // content.
        return false;
    }

private:
    qreal radius_;
};

} // namespace

// Call it once per widget. Filters add up, and a second one would draw over the first: two dark
// fills of 0.6 come to 0.84.
void settingsWell(QWidget* widget, qreal radius) {
    // Removes and deletes any graphics effect the widget had.
    widget->setGraphicsEffect(nullptr);
    widget->installEventFilter(new WellPainter(widget, radius));
}
