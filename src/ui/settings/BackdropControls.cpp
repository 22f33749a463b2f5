/*
 * Builds the panel once in the constructor and then keeps it current along three paths: sync()
 * copies controller values into the widgets, retranslate() renews the texts, refills the menus and
 * ends in sync(), and restyle() recolours everything. User edits go to the controller's setters,
 * and its property changes come back through sync(). The builders also register labels and symbols
 * in secondaryLabels_ and symbols_, which restyle() walks, so all sections must exist before the
 * first retranslate() and restyle(). Both sliders share one drag flag, which keeps the start and
 * end signals paired.
 */
#include "ui/settings/BackdropControls.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/settings/BackdropModeSelector.h"
#include "ui/settings/OmbryColorWell.h"
#include "ui/settings/OmbryControlPalette.h"
#include "ui/settings/OmbryStrengthSlider.h"
#include "ui/settings/TintSwatchButton.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryLightStyle.h"
#include "ui/theme/OmbryQColor.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbrySymbols.h"
#include "ui/theme/OmbryTheme.h"
#include "values/FrostTone.h"
#include "values/GlassDepth.h"
#include "values/OmbryColor.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

constexpr int kSwatchColumns = 8;

QString localized(const char* key) {
    return OmbryLanguagePreferences::shared().localized(QString::fromUtf8(key));
}

// Starts from the widget's own palette so its other roles survive. The disabled group is left
// alone, so disabled text keeps its own colour.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, color);
        p.setColor(group, QPalette::Text, color);
    }
    widget->setPalette(p);
}

QHBoxLayout* row(QWidget* owner, int spacing) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QVBoxLayout* column(QWidget* owner, int spacing) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QLabel* textLabel(QWidget* parent, qreal points = 12, QFont::Weight weight = QFont::Normal) {
    auto* label = new QLabel(parent);
    label->setFont(ombryFont(points, weight));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The switch names each mode without a default; a value outside them falls through to an empty
// text.
QString explanation(BackdropMode mode) {
    switch (mode) {
    case BackdropMode::frost:
        return localized(
            "At 0% the desktop is fully visible; at 100% the opaque fog hides everything "
            "behind your active window. Between those values macOS blur and fog are "
            "blended.");
    case BackdropMode::color:
        return localized("At 0% the color disappears; at 100% it completely hides the background.");
    case BackdropMode::hybrid:
        return localized(
            "Glass and tint have independent strengths: both at 0% leave the desktop clear, "
            "and either at 100% fully hides the background.");
    }
    return {};
}

// Each item carries its enum value as data, so the handlers and showIndex() work by value and not
// by row or translated text. Refilling drops the selection, which the caller has to restore.
template <class E> void fillMenu(QComboBox* menu) {
    menu->clear();
    for (const E value : allCases<E>()) {
        menu->addItem(localized(rawValue(value).toUtf8().constData()), static_cast<int>(value));
    }
}

// A value the menu does not hold gives index -1, which clears the selection. The blocker keeps
// listeners from taking this display update for a change.
void showIndex(QComboBox* menu, int value) {
    const int index = menu->findData(value);
    if (index != menu->currentIndex()) {
        const QSignalBlocker blocker(menu);
        menu->setCurrentIndex(index);
    }
}

} // namespace

// A double outside the integer's range must not be cast, as the result is undefined, so large
// values are clamped first. The limit 9.0e18 lies a little below the 64-bit maximum of about
// 9.22e18: a strength of 1e17 becomes 1e19 and returns the maximum. The finiteness test runs on
// the product, so 1e307, which overflows to infinity when multiplied by 100, returns 0.
qint64 BackdropControls::percent(double strength) {
    const double scaled = strength * 100.0;
    if (!std::isfinite(scaled)) {
        return 0;
    }
    constexpr double limit = 9.0e18;
    if (std::fabs(scaled) >= limit) {
        return scaled > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return static_cast<qint64>(scaled); // truncates toward zero
}

// app_ is a QPointer that turns null when the controller is destroyed, which is why the handlers
// and sync() test it before use.
BackdropControls::BackdropControls(bool compact, QWidget* parent)
    : QWidget(parent), compact_(compact), app_(&OmbryController::shared()) {
    setObjectName(QStringLiteral("backdropControls"));
    setFont(ombryFont(12));

    auto* main = column(this, compact ? 11 : 15);
    main->addWidget(buildModeSection());
    frostSection_ = buildFrostSection();
    main->addWidget(frostSection_);
    tintSection_ = buildTintSection();
    main->addWidget(tintSection_);

    divider_ = new QFrame(this);
    divider_->setObjectName(QStringLiteral("divider"));
    divider_->setFixedHeight(1);
    // The line is just this frame's background, so its colour comes from the Window role that
    // restyle() sets.
    divider_->setAutoFillBackground(true);
    main->addWidget(divider_);

    main->addWidget(buildReminder());

    // In the compact form explanation_ stays null, and sync() checks for that.
    if (!compact) {
        explanation_ = textLabel(this, 11);
        explanation_->setObjectName(QStringLiteral("modeExplanation"));
        explanation_->setWordWrap(true);
        secondaryLabels_.append(explanation_);
        main->addWidget(explanation_);
    }

    // The compact form takes the height its visible sections ask for (the
    // layout's minimum follows the mode as sections hide and show).
    setSizePolicy(QSizePolicy::Expanding, compact ? QSizePolicy::Fixed : QSizePolicy::Preferred);

    // One handler serves all six properties: sync() shows the full state again, so it does not
    // matter which of them changed or in what order.
    ombryOnPropertyChange(app_, this,
                          {OmbryControllerProperty::backdropMode,
                           OmbryControllerProperty::frostStrength,
                           OmbryControllerProperty::glassDepth, OmbryControllerProperty::frostTone,
                           OmbryControllerProperty::dimOpacity, OmbryControllerProperty::tintHex},
                          [this] { sync(); });
    connect(&OmbryLanguagePreferences::shared(), &OmbryLanguagePreferences::objectDidChange, this,
            &BackdropControls::retranslate);
    connect(&OmbryAppearancePreferences::shared(), &OmbryAppearancePreferences::objectDidChange,
            this, &BackdropControls::restyle);

    // Both calls use widgets made above, so they have to come last. retranslate() also does the
    // first sync(), without which the panel would open without the controller's values.
    retranslate();
    restyle();
}

// The square is a quarter larger than the symbol, rounded up: 12 gives 15, and 14 gives 17.5 and
// so 18. The label stays empty until restyle() draws the pixmap from the entry stored here.
QLabel* BackdropControls::symbolLabel(const QString& symbol, qreal points) {
    auto* label = new QLabel(this);
    label->setFixedSize(static_cast<int>(std::ceil(points * 1.25)),
                        static_cast<int>(std::ceil(points * 1.25)));
    label->setAlignment(Qt::AlignCenter);
    symbols_.append({label, symbol, points, false});
    return label;
}

QWidget* BackdropControls::buildModeSection() {
    auto* section = new QWidget(this);
    auto* layout = column(section, 8);

    auto* header = new QWidget(section);
    auto* headerRow = row(header, 7);
    headerRow->addWidget(symbolLabel(QStringLiteral("square.stack.3d.up"), 12));
    modeTitle_ = textLabel(header, 12, QFont::DemiBold);
    headerRow->addWidget(modeTitle_);
    headerRow->addStretch(1);
    layout->addWidget(header);

    modeSelector_ = new BackdropModeSelector(compact_, section);
    // The selector only reports the wish. Its selection moves when the controller's mode change
    // arrives in sync().
    connect(modeSelector_, &BackdropModeSelector::modeChosen, this, [this](BackdropMode mode) {
        if (app_) {
            app_->setBackdropMode(mode);
        }
    });
    layout->addWidget(modeSelector_);
    return section;
}

// The order low, high matters: retranslate() writes the 0% text to index 0 and the 100% text to
// index 1.
QWidget* BackdropControls::captionRow(QList<QLabel*>& captions) {
    auto* captionsWidget = new QWidget(this);
    auto* layout = row(captionsWidget, 6);
    QLabel* low = textLabel(captionsWidget, 10);
    QLabel* high = textLabel(captionsWidget, 10);
    layout->addWidget(low);
    layout->addStretch(1);
    layout->addWidget(high);
    captions = {low, high};
    secondaryLabels_ << low << high;
    return captionsWidget;
}

// The new label and menu are returned through the reference parameters, so the members passed in
// may be used only after this call.
QWidget* BackdropControls::pickerRow(QLabel*& title, QComboBox*& menu) {
    auto* picker = new QWidget(this);
    auto* layout = row(picker, 8);
    title = textLabel(picker);
    layout->addWidget(title);
    layout->addStretch(1);
    menu = new QComboBox(picker);
    menu->setFixedWidth(compact_ ? 146 : 170);
    menu->setFont(ombryFont(12));
    layout->addWidget(menu);
    return picker;
}

QWidget* BackdropControls::strengthHeader(QWidget* parent, const QString& symbol, int spacing,
                                          QLabel*& title, QLabel*& percent) {
    auto* header = new QWidget(parent);
    auto* headerRow = row(header, spacing);
    // The tint strength passes an empty symbol, as its section already has one in the colour row.
    if (!symbol.isEmpty()) {
        headerRow->addWidget(symbolLabel(symbol, 12));
    }
    title = textLabel(header);
    headerRow->addWidget(title);
    headerRow->addStretch(1);
    percent = textLabel(header);
    percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reserving room for the widest usual value keeps the layout steady while a drag moves between
    // one, two and three digits.
    percent->setMinimumWidth(QFontMetrics(percent->font()).horizontalAdvance("100%"));
    secondaryLabels_.append(percent);
    headerRow->addWidget(percent);
    return header;
}

// The setter comes in as a member pointer, so both sliders share the same wiring. Each
// strengthEdited is written at once, without waiting for the end of the drag.
OmbryStrengthSlider* BackdropControls::strengthSlider(QWidget* parent,
                                                      void (OmbryController::*assign)(double)) {
    auto* slider = new OmbryStrengthSlider(parent);
    connect(slider, &OmbryStrengthSlider::strengthEdited, this, [this, assign](double value) {
        if (app_) {
            (app_.data()->*assign)(value);
        }
    });
    connect(slider, &OmbryStrengthSlider::editingStarted, this, &BackdropControls::beginDrag);
    connect(slider, &OmbryStrengthSlider::editingEnded, this, &BackdropControls::endDrag);
    return slider;
}

QWidget* BackdropControls::buildFrostSection() {
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("frostSection"));
    auto* layout = column(section, compact_ ? 11 : 15);

    auto* strength = new QWidget(section);
    auto* strengthColumn = column(strength, 6);
    strengthColumn->addWidget(
        strengthHeader(strength, QStringLiteral("cloud.fog"), 5, frostTitle_, frostPercent_));
    frostPercent_->setObjectName(QStringLiteral("frostPercent"));
    frostSlider_ = strengthSlider(strength, &OmbryController::setFrostStrength);
    frostSlider_->setObjectName(QStringLiteral("frostSlider"));
    strengthColumn->addWidget(frostSlider_);
    strengthColumn->addWidget(captionRow(frostCaptions_));
    layout->addWidget(strength);

    layout->addWidget(pickerRow(depthTitle_, depthMenu_));
    depthMenu_->setObjectName(QStringLiteral("glassDepthMenu"));
    // activated is sent for a user's choice but not for setCurrentIndex(), so sync() and
    // retranslate() can move the selection without writing back to the controller. The item's data
    // is turned back into the enum that fillMenu() stored.
    connect(depthMenu_, &QComboBox::activated, this, [this](int index) {
        if (app_ && index >= 0) {
            app_->setGlassDepth(static_cast<GlassDepth>(depthMenu_->itemData(index).toInt()));
        }
    });
    layout->addWidget(pickerRow(toneTitle_, toneMenu_));
    toneMenu_->setObjectName(QStringLiteral("glassToneMenu"));
    connect(toneMenu_, &QComboBox::activated, this, [this](int index) {
        if (app_ && index >= 0) {
            app_->setFrostTone(static_cast<FrostTone>(toneMenu_->itemData(index).toInt()));
        }
    });
    return section;
}

QWidget* BackdropControls::buildTintSection() {
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("tintSection"));
    auto* layout = column(section, 10);
    layout->addWidget(buildColorRow(section));
    layout->addWidget(buildPalette(section));

    // The title gets its text in sync() and not in retranslate(), because the wording depends on
    // the mode as well as the language.
    layout->addWidget(strengthHeader(section, QString(), 6, tintStrengthTitle_, tintPercent_));
    tintStrengthTitle_->setObjectName(QStringLiteral("tintStrengthTitle"));
    tintPercent_->setObjectName(QStringLiteral("tintPercent"));
    tintSlider_ = strengthSlider(section, &OmbryController::setDimOpacity);
    tintSlider_->setObjectName(QStringLiteral("tintSlider"));
    layout->addWidget(tintSlider_);
    layout->addWidget(captionRow(tintCaptions_));
    return section;
}

QWidget* BackdropControls::buildColorRow(QWidget* parent) {
    auto* colorRow = new QWidget(parent);
    auto* colorLayout = row(colorRow, 5);
    colorLayout->addWidget(symbolLabel(QStringLiteral("paintpalette"), 12));
    colorTitle_ = textLabel(colorRow);
    colorTitle_->setObjectName(QStringLiteral("colorTitle"));
    colorLayout->addWidget(colorTitle_);
    colorLayout->addStretch(1);
    colorWell_ = new OmbryColorWell(colorRow);
    colorWell_->setObjectName(QStringLiteral("colorWell"));
    // The well and the swatches both end in setTintHex(), so a custom colour and a preset take the
    // same way back through sync().
    connect(colorWell_, &OmbryColorWell::colorChosen, this, [this](const QColor& color) {
        if (app_) {
            app_->setTintHex(OmbryColor::hex(color));
        }
    });
    colorLayout->addWidget(colorWell_);
    return colorRow;
}

QWidget* BackdropControls::buildPalette(QWidget* parent) {
    auto* palette = new QWidget(parent);
    auto* paletteColumn = column(palette, 7);
    auto* paletteHeader = new QWidget(palette);
    auto* paletteHeaderRow = row(paletteHeader, 6);
    paletteTitle_ = textLabel(paletteHeader, 10.5, QFont::Medium);
    paletteHeaderRow->addWidget(paletteTitle_);
    paletteHeaderRow->addStretch(1);
    hexLabel_ = textLabel(paletteHeader, 10);
    hexLabel_->setObjectName(QStringLiteral("tintHex"));
    // The fixed width keeps the header steady when the hex text changes.
    hexLabel_->setFixedWidth(70);
    hexLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    paletteHeaderRow->addWidget(hexLabel_);
    secondaryLabels_ << paletteTitle_ << hexLabel_;
    paletteColumn->addWidget(paletteHeader);
    paletteColumn->addWidget(buildSwatchGrid(palette));
    return palette;
}

QWidget* BackdropControls::buildSwatchGrid(QWidget* parent) {
    auto* grid = new QWidget(parent);
    grid->setObjectName(QStringLiteral("swatchGrid"));
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(7);
    gridLayout->setVerticalSpacing(10);
    const int diameter = compact_ ? 22 : 26;
    const QList<TintPreset>& presets = OmbryColor::presets();
    for (qsizetype i = 0; i < presets.size(); ++i) {
        auto* swatch = new TintSwatchButton(presets[i], diameter, grid);
        // The handler keeps its own copy of the hex text and so does not depend on the preset list
        // later.
        const QString hex = presets[i].hex;
        connect(swatch, &QAbstractButton::clicked, this, [this, hex] {
            if (app_) {
                app_->setTintHex(hex);
            }
        });
        // Swatches fill row by row, eight to a row: index 10 lands in row 10 / 8 = 1, column 10 %
        // 8 = 2.
        gridLayout->addWidget(swatch, static_cast<int>(i / kSwatchColumns),
                              static_cast<int>(i % kSwatchColumns));
        swatches_.append(swatch);
    }
    // Columns without a swatch are stretched too, so fewer than eight presets would still keep the
    // same spacing as a full row.
    for (int c = 0; c < kSwatchColumns; ++c) {
        gridLayout->setColumnStretch(c, 1);
    }
    return grid;
}

QWidget* BackdropControls::buildReminder() {
    auto* reminder = new QWidget(this);
    auto* layout = row(reminder, 9);
    QLabel* symbol = symbolLabel(QStringLiteral("square.3.layers.3d"), 14);
    // This marks the entry symbolLabel() has just appended, so no other symbol may be created
    // between the two lines.
    symbols_.last().accent = true;
    layout->addWidget(symbol, 0, Qt::AlignTop);
    auto* texts = new QWidget(reminder);
    auto* textColumn = column(texts, 4);
    reminderTitle_ = textLabel(texts, 12, QFont::DemiBold);
    reminderText_ = textLabel(texts, 11);
    reminderText_->setWordWrap(true);
    secondaryLabels_.append(reminderText_);
    textColumn->addWidget(reminderTitle_);
    textColumn->addWidget(reminderText_);
    layout->addWidget(texts, 1);
    return reminder;
}

// The flag lets only the first start through, so a listener gets no second start before an end.
void BackdropControls::beginDrag() {
    if (!dragging_) {
        dragging_ = true;
        emit sliderDragStarted();
    }
}

// hideEvent() may already have ended the drag; a later end from the slider then finds the flag
// cleared and sends nothing.
void BackdropControls::endDrag() {
    if (dragging_) {
        dragging_ = false;
        emit sliderDragEnded();
    }
}

// Without a drag in progress endDrag() does nothing, so an ordinary hide sends no signal.
void BackdropControls::hideEvent(QHideEvent* event) {
    endDrag();
    QWidget::hideEvent(event);
}

void BackdropControls::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new palette from above (the appearance was re-applied to the tree)
    // means the colours may have to change too.
    if (event->type() == QEvent::PaletteChange && !restyling_) {
        restyle();
    }
}

void BackdropControls::retranslate() {
    modeTitle_->setText(localized("Background style"));
    modeSelector_->retranslate();
    frostTitle_->setText(localized("Frosted strength"));
    frostSlider_->setAccessibleName(localized("Frosted background strength"));
    // Both strengths use the same pair of captions, so one loop serves them. at() needs the lists
    // that captionRow() filled.
    for (QList<QLabel*>* captions : {&frostCaptions_, &tintCaptions_}) {
        captions->at(0)->setText(localized("0% · Clear desktop"));
        captions->at(1)->setText(localized("100% · Fully hidden"));
    }
    depthTitle_->setText(localized("Glass depth"));
    depthMenu_->setAccessibleName(localized("Glass depth"));
    // The item texts are translated when they are added, so a language change has to refill the
    // whole menu.
    fillMenu<GlassDepth>(depthMenu_);
    toneTitle_->setText(localized("Glass tone"));
    toneMenu_->setAccessibleName(localized("Glass tone"));
    fillMenu<FrostTone>(toneMenu_);
    colorWell_->setAccessibleName(localized("Custom color"));
    colorWell_->setToolTip(localized("Custom color"));
    paletteTitle_->setText(localized("Tint palette"));
    for (TintSwatchButton* swatch : std::as_const(swatches_)) {
        swatch->retranslate();
    }
    tintSlider_->setAccessibleName(localized("Color background strength"));
    reminderTitle_->setText(localized("Stationary focus"));
    reminderText_->setText(
        localized("Standard mode: stationary glass behind the active window, when "
                  "macOS permits cross-app ordering."));
    // The menus were refilled: show the values again.
    depthMenu_->setCurrentIndex(-1);
    // A refilled menu selects its first item by itself. Resetting to -1 keeps that item from being
    // shown as the real value if sync() returns early because the controller is gone.
    toneMenu_->setCurrentIndex(-1);
    // This also renews the texts that depend on the mode: the two colour titles and the
    // explanation.
    sync();
}

void BackdropControls::restyle() {
    // setTextColor() on this widget raises a PaletteChange before it returns, and changeEvent()
    // would call restyle() again. The flag stops that recursion and must stay set until the last
    // palette is written.
    restyling_ = true;
    const bool light = ombryIsLight(this);
    const OmbryStylePalette& style = ombryStyle(light);
    const QColor text =
        light ? OmbryLightStyle::palette().primary : OmbryTheme::ink().resolved(this);
    const QColor accent = OmbryTheme::accentDark().resolved(this);
    setTextColor(this, text);
    // Containers in between may carry palettes of their own, so every label
    // gets its colour directly rather than by inheritance.
    const QList<QLabel*> labels = findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // Secondary labels are left to the next loop, so they do not switch to the primary colour
        // and back on each restyle.
        if (!secondaryLabels_.contains(label)) {
            setTextColor(label, text);
        }
    }
    for (QLabel* label : std::as_const(secondaryLabels_)) {
        setTextColor(label, style.secondary);
    }
    // The colour is baked into the pixmap, so each symbol has to be drawn anew from its stored
    // name and size.
    for (const Symbol& symbol : std::as_const(symbols_)) {
        symbol.label->setPixmap(
            ombrySymbolPixmap(symbol.name, symbol.points, symbol.accent ? accent : text, this));
    }
    ombryStyleControl(depthMenu_, light);
    ombryStyleControl(toneMenu_, light);
    frostSlider_->setTint(accent);
    tintSlider_->setTint(accent);
    QPalette dividerPalette = divider_->palette();
    dividerPalette.setColor(QPalette::Window, style.stroke);
    divider_->setPalette(dividerPalette);
    // The selector reads the style while painting, so a repaint is enough to bring in the new
    // colours.
    modeSelector_->update();
    for (TintSwatchButton* swatch : std::as_const(swatches_)) {
        swatch->update();
    }
    restyling_ = false;
}

void BackdropControls::sync() {
    if (!app_) {
        return;
    }
    const OmbryController& app = *app_;
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const BackdropMode mode = app.backdropMode();
    // Skipping an unchanged mode matters during a slider drag, when sync() can run many times and
    // setCurrent() would rewrite each segment.
    if (modeSelector_->current() != mode) {
        modeSelector_->setCurrent(mode);
    }

    // The two sections are tested separately, so a mode that uses both glass and tint shows both.
    // Hidden sections are still updated below and are right as soon as they appear.
    frostSection_->setVisible(usesFrost(mode));
    // The label shows whole percents cut by percent(), while the slider gets the exact strength.
    frostPercent_->setText(
        language.formattedCount(QStringLiteral("%lld%"), percent(app.frostStrength())));
    frostSlider_->showStrength(app.frostStrength());
    showIndex(depthMenu_, static_cast<int>(app.glassDepth()));
    showIndex(toneMenu_, static_cast<int>(app.frostTone()));

    tintSection_->setVisible(usesTint(mode));
    // The colour mode changes only the wording; it shares the tint and its strength with the other
    // tinted mode.
    const bool sand = mode == BackdropMode::color;
    colorTitle_->setText(sand ? localized("Sand color") : localized("Tint color"));
    tintStrengthTitle_->setText(sand ? localized("Sand color strength")
                                     : localized("Color strength"));
    tintPercent_->setText(
        language.formattedCount(QStringLiteral("%lld%"), percent(app.dimOpacity())));
    tintSlider_->showStrength(app.dimOpacity());
    hexLabel_->setText(app.tintHex());
    colorWell_->setColor(OmbryColor::qColor(app.tintHex()));
    for (TintSwatchButton* swatch : std::as_const(swatches_)) {
        // The texts are compared exactly, so a custom colour that matches no preset leaves all
        // swatches unmarked.
        swatch->setCurrent(app.tintHex() == swatch->preset().hex);
    }

    if (explanation_ != nullptr) {
        explanation_->setText(explanation(mode));
    }
}
