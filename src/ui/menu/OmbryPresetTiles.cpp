/*
 * Builds the preset section and keeps it current from three sources: the controller for the
 * subtitle, the language for the wording and the appearance for the colours. sync() rewrites the
 * subtitle, retranslate() renews the eyebrow and ends in sync(), and restyle() recolours both
 * labels and passes the light flag on to the tiles. The tiles follow the controller and the
 * language by themselves, so the appearance is all they are told from here.
 */
#include "ui/menu/OmbryPresetTiles.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryPresetTile.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryStylePalette.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

void setTextColor(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    // The Disabled group is left out, so a disabled label keeps the colour its palette already
    // had.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, color);
    }
    label->setPalette(p);
}

/// Letter spacing pulls joined scripts apart: tracked text keeps its
/// tracking only when it has no Arabic-script letters.
qreal trackingFor(const QString& text, qreal tracking) {
    // One Arabic-script character anywhere drops the tracking of the whole text: a purely Latin
    // eyebrow gets its 1.4 back, a mixed one gets 0.
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Arabic) {
            return 0;
        }
    }
    return tracking;
}

} // namespace

QString OmbryPresetTiles::subtitleKey(OmbryPreset preset, bool customized) {
    return customized ? QStringLiteral("Custom settings") : subtitle(preset);
}

OmbryPresetTiles::OmbryPresetTiles(QWidget* parent)
    : QWidget(parent), app_(&OmbryController::shared()) {
    setObjectName(QStringLiteral("presetTiles"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(11);

    auto* header = new QWidget(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    eyebrow_ = new QLabel(header);
    headerRow->addWidget(eyebrow_);
    headerRow->addStretch(1);
    subtitle_ = new QLabel(header);
    subtitle_->setObjectName(QStringLiteral("presetSubtitle"));
    subtitle_->setFont(ombryFont(10, QFont::Medium));
    headerRow->addWidget(subtitle_);
    column->addWidget(header);

    auto* tiles = new QWidget(this);
    auto* row = new QHBoxLayout(tiles);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (const OmbryPreset preset : allCases<OmbryPreset>()) {
        // The light flag given here is only a starting value; restyle() sets it again at the end
        // of the constructor and on each show.
        auto* tile = new OmbryPresetTile(preset, ombryIsLight(this), tiles);
        row->addWidget(tile, 1);
        tiles_.append(tile);
    }
    column->addWidget(tiles);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    ombryOnPropertyChange(
        app_, this, {OmbryControllerProperty::preset, OmbryControllerProperty::presetCustomized},
        [this] { sync(); });
    connect(&OmbryLanguagePreferences::shared(), &OmbryLanguagePreferences::objectDidChange, this,
            &OmbryPresetTiles::retranslate);
    connect(&OmbryAppearancePreferences::shared(), &OmbryAppearancePreferences::objectDidChange,
            this, &OmbryPresetTiles::restyle);
    // Also fills the subtitle, since retranslate() ends in sync().
    retranslate();
    restyle();
}

// Null when no tile was built for the value, so callers have to check the result.
OmbryPresetTile* OmbryPresetTiles::tile(OmbryPreset preset) const {
    for (OmbryPresetTile* tile : tiles_) {
        if (tile->preset() == preset) {
            return tile;
        }
    }
    return nullptr;
}

void OmbryPresetTiles::sync() {
    if (app_) {
        subtitle_->setText(OmbryLanguagePreferences::shared().localized(
            subtitleKey(app_->preset(), app_->presetCustomized())));
    }
}

void OmbryPresetTiles::retranslate() {
    const QString eyebrow =
        OmbryLanguagePreferences::shared().localized(QStringLiteral("FOCUS MODE"));
    // The font is rebuilt with each language because its tracking depends on the translated text.
    eyebrow_->setFont(
        ombryFont(10, QFont::Bold, OmbryFontDesign::rounded, trackingFor(eyebrow, 1.4)));
    eyebrow_->setText(eyebrow);
    sync();
}

void OmbryPresetTiles::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new palette or parent can change whether this widget counts as light. The flag keeps a
    // palette change set off by restyle() itself from starting it again.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) &&
        !restyling_) {
        restyle();
    }
}

void OmbryPresetTiles::showEvent(QShowEvent* event) {
    // Done before the base class handles the event, so labels and tiles have the current colours
    // when the section appears.
    restyle();
    QWidget::showEvent(event);
}

void OmbryPresetTiles::restyle() {
    restyling_ = true;
    const bool light = ombryIsLight(this);
    const OmbryStylePalette& style = ombryStyle(light);
    setTextColor(eyebrow_, style.accent);
    setTextColor(subtitle_, style.secondary);
    // The const view keeps the loop from detaching the list, which could copy it.
    for (OmbryPresetTile* tile : std::as_const(tiles_)) {
        tile->setLight(light);
    }
    restyling_ = false;
}
