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

template <class E> void fillMenu(QComboBox* menu) {
    menu->clear();
    for (const E value : allCases<E>()) {
        menu->addItem(localized(rawValue(value).toUtf8().constData()), static_cast<int>(value));
    }
}

void showIndex(QComboBox* menu, int value) {
    const int index = menu->findData(value);
    if (index != menu->currentIndex()) {
        const QSignalBlocker blocker(menu);
        menu->setCurrentIndex(index);
    }
}

} // namespace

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

BackdropControls::BackdropControls(bool compact, QWidget* parent)
    : QWidget(parent), m_compact(compact), m_app(&OmbryController::shared()) {
    setObjectName(QStringLiteral("backdropControls"));
    setFont(ombryFont(12));

    auto* main = column(this, compact ? 11 : 15);
    main->addWidget(buildModeSection());
    m_frostSection = buildFrostSection();
    main->addWidget(m_frostSection);
    m_tintSection = buildTintSection();
    main->addWidget(m_tintSection);

    m_divider = new QFrame(this);
    m_divider->setObjectName(QStringLiteral("divider"));
    m_divider->setFixedHeight(1);
    m_divider->setAutoFillBackground(true);
    main->addWidget(m_divider);

    main->addWidget(buildReminder());

    if (!compact) {
        m_explanation = textLabel(this, 11);
        m_explanation->setObjectName(QStringLiteral("modeExplanation"));
        m_explanation->setWordWrap(true);
        m_secondaryLabels.append(m_explanation);
        main->addWidget(m_explanation);
    }

    // The compact form takes the height its visible sections ask for (the
    // layout's minimum follows the mode as sections hide and show).
    setSizePolicy(QSizePolicy::Expanding, compact ? QSizePolicy::Fixed : QSizePolicy::Preferred);

    connect(m_app, &OmbryController::objectDidChange, this, &BackdropControls::sync);
    connect(&OmbryLanguagePreferences::shared(), &OmbryLanguagePreferences::objectDidChange, this,
            &BackdropControls::retranslate);
    connect(&OmbryAppearancePreferences::shared(), &OmbryAppearancePreferences::objectDidChange,
            this, &BackdropControls::restyle);

    retranslate();
    restyle();
}

QLabel* BackdropControls::symbolLabel(const QString& symbol, qreal points) {
    auto* label = new QLabel(this);
    label->setFixedSize(static_cast<int>(std::ceil(points * 1.25)),
                        static_cast<int>(std::ceil(points * 1.25)));
    label->setAlignment(Qt::AlignCenter);
    m_symbols.append({label, symbol, points, false});
    return label;
}

QWidget* BackdropControls::buildModeSection() {
    auto* section = new QWidget(this);
    auto* layout = column(section, 8);

    auto* header = new QWidget(section);
    auto* headerRow = row(header, 7);
    headerRow->addWidget(symbolLabel(QStringLiteral("square.stack.3d.up"), 12));
    m_modeTitle = textLabel(header, 12, QFont::DemiBold);
    headerRow->addWidget(m_modeTitle);
    headerRow->addStretch(1);
    layout->addWidget(header);

    m_modeSelector = new BackdropModeSelector(m_compact, section);
    connect(m_modeSelector, &BackdropModeSelector::modeChosen, this, [this](BackdropMode mode) {
        if (m_app) {
            m_app->setBackdropMode(mode);
        }
    });
    layout->addWidget(m_modeSelector);
    return section;
}

QWidget* BackdropControls::captionRow(QList<QLabel*>& captions) {
    auto* captionsWidget = new QWidget(this);
    auto* layout = row(captionsWidget, 6);
    QLabel* low = textLabel(captionsWidget, 10);
    QLabel* high = textLabel(captionsWidget, 10);
    layout->addWidget(low);
    layout->addStretch(1);
    layout->addWidget(high);
    captions = {low, high};
    m_secondaryLabels << low << high;
    return captionsWidget;
}

QWidget* BackdropControls::pickerRow(QLabel*& title, QComboBox*& menu) {
    auto* picker = new QWidget(this);
    auto* layout = row(picker, 8);
    title = textLabel(picker);
    layout->addWidget(title);
    layout->addStretch(1);
    menu = new QComboBox(picker);
    menu->setFixedWidth(m_compact ? 146 : 170);
    menu->setFont(ombryFont(12));
    layout->addWidget(menu);
    return picker;
}

QWidget* BackdropControls::buildFrostSection() {
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("frostSection"));
    auto* layout = column(section, m_compact ? 11 : 15);

    auto* strength = new QWidget(section);
    auto* strengthColumn = column(strength, 6);
    auto* header = new QWidget(strength);
    auto* headerRow = row(header, 5);
    headerRow->addWidget(symbolLabel(QStringLiteral("cloud.fog"), 12));
    m_frostTitle = textLabel(header);
    headerRow->addWidget(m_frostTitle);
    headerRow->addStretch(1);
    m_frostPercent = textLabel(header);
    m_frostPercent->setObjectName(QStringLiteral("frostPercent"));
    m_frostPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_frostPercent->setMinimumWidth(QFontMetrics(m_frostPercent->font()).horizontalAdvance("100%"));
    m_secondaryLabels.append(m_frostPercent);
    headerRow->addWidget(m_frostPercent);
    strengthColumn->addWidget(header);

    m_frostSlider = new OmbryStrengthSlider(strength);
    m_frostSlider->setObjectName(QStringLiteral("frostSlider"));
    connect(m_frostSlider, &OmbryStrengthSlider::strengthEdited, this, [this](double value) {
        if (m_app) {
            m_app->setFrostStrength(value);
        }
    });
    connect(m_frostSlider, &OmbryStrengthSlider::editingStarted, this,
            &BackdropControls::beginDrag);
    connect(m_frostSlider, &OmbryStrengthSlider::editingEnded, this, &BackdropControls::endDrag);
    strengthColumn->addWidget(m_frostSlider);
    strengthColumn->addWidget(captionRow(m_frostCaptions));
    layout->addWidget(strength);

    layout->addWidget(pickerRow(m_depthTitle, m_depthMenu));
    m_depthMenu->setObjectName(QStringLiteral("glassDepthMenu"));
    connect(m_depthMenu, &QComboBox::activated, this, [this](int index) {
        if (m_app && index >= 0) {
            m_app->setGlassDepth(static_cast<GlassDepth>(m_depthMenu->itemData(index).toInt()));
        }
    });
    layout->addWidget(pickerRow(m_toneTitle, m_toneMenu));
    m_toneMenu->setObjectName(QStringLiteral("glassToneMenu"));
    connect(m_toneMenu, &QComboBox::activated, this, [this](int index) {
        if (m_app && index >= 0) {
            m_app->setFrostTone(static_cast<FrostTone>(m_toneMenu->itemData(index).toInt()));
        }
    });
    return section;
}

QWidget* BackdropControls::buildTintSection() {
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("tintSection"));
    auto* layout = column(section, 10);

    // Colour row.
    auto* colorRow = new QWidget(section);
    auto* colorLayout = row(colorRow, 5);
    colorLayout->addWidget(symbolLabel(QStringLiteral("paintpalette"), 12));
    m_colorTitle = textLabel(colorRow);
    m_colorTitle->setObjectName(QStringLiteral("colorTitle"));
    colorLayout->addWidget(m_colorTitle);
    colorLayout->addStretch(1);
    m_colorWell = new OmbryColorWell(colorRow);
    m_colorWell->setObjectName(QStringLiteral("colorWell"));
    connect(m_colorWell, &OmbryColorWell::colorChosen, this, [this](const QColor& color) {
        if (m_app) {
            m_app->setTintHex(OmbryColor::hex(color));
        }
    });
    colorLayout->addWidget(m_colorWell);
    layout->addWidget(colorRow);

    // Palette.
    auto* palette = new QWidget(section);
    auto* paletteColumn = column(palette, 7);
    auto* paletteHeader = new QWidget(palette);
    auto* paletteHeaderRow = row(paletteHeader, 6);
    m_paletteTitle = textLabel(paletteHeader, 10.5, QFont::Medium);
    paletteHeaderRow->addWidget(m_paletteTitle);
    paletteHeaderRow->addStretch(1);
    m_hexLabel = textLabel(paletteHeader, 10);
    m_hexLabel->setObjectName(QStringLiteral("tintHex"));
    m_hexLabel->setFixedWidth(70);
    m_hexLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    paletteHeaderRow->addWidget(m_hexLabel);
    m_secondaryLabels << m_paletteTitle << m_hexLabel;
    paletteColumn->addWidget(paletteHeader);

    auto* grid = new QWidget(palette);
    grid->setObjectName(QStringLiteral("swatchGrid"));
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(7);
    gridLayout->setVerticalSpacing(10);
    const int diameter = m_compact ? 22 : 26;
    const QList<TintPreset>& presets = OmbryColor::presets();
    for (qsizetype i = 0; i < presets.size(); ++i) {
        auto* swatch = new TintSwatchButton(presets[i], diameter, grid);
        const QString hex = presets[i].hex;
        connect(swatch, &QAbstractButton::clicked, this, [this, hex] {
            if (m_app) {
                m_app->setTintHex(hex);
            }
        });
        gridLayout->addWidget(swatch, static_cast<int>(i / kSwatchColumns),
                              static_cast<int>(i % kSwatchColumns));
        m_swatches.append(swatch);
    }
    for (int c = 0; c < kSwatchColumns; ++c) {
        gridLayout->setColumnStretch(c, 1);
    }
    paletteColumn->addWidget(grid);
    layout->addWidget(palette);

    // Strength.
    auto* strengthRow = new QWidget(section);
    auto* strengthLayout = row(strengthRow, 6);
    m_tintStrengthTitle = textLabel(strengthRow);
    m_tintStrengthTitle->setObjectName(QStringLiteral("tintStrengthTitle"));
    strengthLayout->addWidget(m_tintStrengthTitle);
    strengthLayout->addStretch(1);
    m_tintPercent = textLabel(strengthRow);
    m_tintPercent->setObjectName(QStringLiteral("tintPercent"));
    m_tintPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_tintPercent->setMinimumWidth(QFontMetrics(m_tintPercent->font()).horizontalAdvance("100%"));
    m_secondaryLabels.append(m_tintPercent);
    strengthLayout->addWidget(m_tintPercent);
    layout->addWidget(strengthRow);

    m_tintSlider = new OmbryStrengthSlider(section);
    m_tintSlider->setObjectName(QStringLiteral("tintSlider"));
    connect(m_tintSlider, &OmbryStrengthSlider::strengthEdited, this, [this](double value) {
        if (m_app) {
            m_app->setDimOpacity(value);
        }
    });
    connect(m_tintSlider, &OmbryStrengthSlider::editingStarted, this, &BackdropControls::beginDrag);
    connect(m_tintSlider, &OmbryStrengthSlider::editingEnded, this, &BackdropControls::endDrag);
    layout->addWidget(m_tintSlider);
    layout->addWidget(captionRow(m_tintCaptions));
    return section;
}

QWidget* BackdropControls::buildReminder() {
    auto* reminder = new QWidget(this);
    auto* layout = row(reminder, 9);
    QLabel* symbol = symbolLabel(QStringLiteral("square.3.layers.3d"), 14);
    m_symbols.last().accent = true;
    layout->addWidget(symbol, 0, Qt::AlignTop);
    auto* texts = new QWidget(reminder);
    auto* textColumn = column(texts, 4);
    m_reminderTitle = textLabel(texts, 12, QFont::DemiBold);
    m_reminderText = textLabel(texts, 11);
    m_reminderText->setWordWrap(true);
    m_secondaryLabels.append(m_reminderText);
    textColumn->addWidget(m_reminderTitle);
    textColumn->addWidget(m_reminderText);
    layout->addWidget(texts, 1);
    return reminder;
}

void BackdropControls::beginDrag() {
    if (!m_dragging) {
        m_dragging = true;
        emit sliderDragStarted();
    }
}

void BackdropControls::endDrag() {
    if (m_dragging) {
        m_dragging = false;
        emit sliderDragEnded();
    }
}

void BackdropControls::hideEvent(QHideEvent* event) {
    endDrag();
    QWidget::hideEvent(event);
}

void BackdropControls::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new palette from above (the appearance was re-applied to the tree)
    // means the colours may have to change too.
    if (event->type() == QEvent::PaletteChange && !m_restyling) {
        restyle();
    }
}

void BackdropControls::retranslate() {
    m_modeTitle->setText(localized("Background style"));
    m_modeSelector->retranslate();
    m_frostTitle->setText(localized("Frosted strength"));
    m_frostSlider->setAccessibleName(localized("Frosted background strength"));
    for (QList<QLabel*>* captions : {&m_frostCaptions, &m_tintCaptions}) {
        captions->at(0)->setText(localized("0% · Clear desktop"));
        captions->at(1)->setText(localized("100% · Fully hidden"));
    }
    m_depthTitle->setText(localized("Glass depth"));
    m_depthMenu->setAccessibleName(localized("Glass depth"));
    fillMenu<GlassDepth>(m_depthMenu);
    m_toneTitle->setText(localized("Glass tone"));
    m_toneMenu->setAccessibleName(localized("Glass tone"));
    fillMenu<FrostTone>(m_toneMenu);
    m_colorWell->setAccessibleName(localized("Custom color"));
    m_colorWell->setToolTip(localized("Custom color"));
    m_paletteTitle->setText(localized("Tint palette"));
    for (TintSwatchButton* swatch : std::as_const(m_swatches)) {
        swatch->retranslate();
    }
    m_tintSlider->setAccessibleName(localized("Color background strength"));
    m_reminderTitle->setText(localized("Stationary focus"));
    m_reminderText->setText(
        localized("Standard mode: stationary glass behind the active window, when "
                  "macOS permits cross-app ordering."));
    // The menus were refilled: show the values again.
    m_depthMenu->setCurrentIndex(-1);
    m_toneMenu->setCurrentIndex(-1);
    sync();
}

void BackdropControls::restyle() {
    m_restyling = true;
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
        if (!m_secondaryLabels.contains(label)) {
            setTextColor(label, text);
        }
    }
    for (QLabel* label : std::as_const(m_secondaryLabels)) {
        setTextColor(label, style.secondary);
    }
    for (const Symbol& symbol : std::as_const(m_symbols)) {
        symbol.label->setPixmap(
            ombrySymbolPixmap(symbol.name, symbol.points, symbol.accent ? accent : text, this));
    }
    ombryStyleControl(m_depthMenu, light);
    ombryStyleControl(m_toneMenu, light);
    m_frostSlider->setTint(accent);
    m_tintSlider->setTint(accent);
    QPalette dividerPalette = m_divider->palette();
    dividerPalette.setColor(QPalette::Window, style.stroke);
    m_divider->setPalette(dividerPalette);
    m_modeSelector->update();
    for (TintSwatchButton* swatch : std::as_const(m_swatches)) {
        swatch->update();
    }
    m_restyling = false;
}

void BackdropControls::sync() {
    if (!m_app) {
        return;
    }
    const OmbryController& app = *m_app;
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const BackdropMode mode = app.backdropMode();
    if (m_modeSelector->current() != mode) {
        m_modeSelector->setCurrent(mode);
    }

    m_frostSection->setVisible(usesFrost(mode));
    m_frostPercent->setText(
        language.formattedCount(QStringLiteral("%lld%"), percent(app.frostStrength())));
    m_frostSlider->showStrength(app.frostStrength());
    showIndex(m_depthMenu, static_cast<int>(app.glassDepth()));
    showIndex(m_toneMenu, static_cast<int>(app.frostTone()));

    m_tintSection->setVisible(usesTint(mode));
    const bool sand = mode == BackdropMode::color;
    m_colorTitle->setText(sand ? localized("Sand color") : localized("Tint color"));
    m_tintStrengthTitle->setText(sand ? localized("Sand color strength")
                                      : localized("Color strength"));
    m_tintPercent->setText(
        language.formattedCount(QStringLiteral("%lld%"), percent(app.dimOpacity())));
    m_tintSlider->showStrength(app.dimOpacity());
    m_hexLabel->setText(app.tintHex());
    m_colorWell->setColor(OmbryColor::qColor(app.tintHex()));
    for (TintSwatchButton* swatch : std::as_const(m_swatches)) {
        swatch->setCurrent(app.tintHex() == swatch->preset().hex);
    }

    if (m_explanation != nullptr) {
        m_explanation->setText(explanation(mode));
    }
}
