#include "ui/menu/OmbryPresetTiles.h"

#include "preferences/OmbryAppearancePreferences.h"
#include "ui/menu/OmbryPresetTile.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"

#include <QEvent>
#include <QHBoxLayout>

OmbryPresetTiles::OmbryPresetTiles(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("presetTiles"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (const OmbryPreset preset : allCases<OmbryPreset>()) {
        auto* tile = new OmbryPresetTile(preset, ombryIsLight(this), this);
        row->addWidget(tile, 1);
        m_tiles.append(tile);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&OmbryAppearancePreferences::shared(), &OmbryAppearancePreferences::objectDidChange,
            this, &OmbryPresetTiles::restyle);
}

OmbryPresetTile* OmbryPresetTiles::tile(OmbryPreset preset) const {
    for (OmbryPresetTile* tile : m_tiles) {
        if (tile->preset() == preset) {
            return tile;
        }
    }
    return nullptr;
}

void OmbryPresetTiles::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
        restyle();
    }
}

void OmbryPresetTiles::showEvent(QShowEvent* event) {
    restyle();
    QWidget::showEvent(event);
}

void OmbryPresetTiles::restyle() {
    const bool light = ombryIsLight(this);
    for (OmbryPresetTile* tile : std::as_const(m_tiles)) {
        tile->setLight(light);
    }
}
