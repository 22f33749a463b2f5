#pragma once

// The row of preset tiles: one OmbryPresetTile per preset in declaration
// order, spacing 8, each as wide as the others. The tiles use the light or
// dark style by the interface appearance of this row (ombryIsLight), and
// follow it when it changes.

#include "engine/OmbryPreset.h"

#include <QList>
#include <QWidget>

class OmbryPresetTile;

class OmbryPresetTiles : public QWidget {
    Q_OBJECT
public:
    explicit OmbryPresetTiles(QWidget* parent = nullptr);

    /// The tiles in order.
    const QList<OmbryPresetTile*>& tiles() const { return m_tiles; }
    /// The tile of preset.
    OmbryPresetTile* tile(OmbryPreset preset) const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void restyle();

    QList<OmbryPresetTile*> m_tiles;
};
