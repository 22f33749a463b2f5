#pragma once

// The preset section of the menu panel: a header row with the eyebrow
// "FOCUS MODE" and the subtitle of the preset in effect ("Custom settings"
// once it has been customised), over a row of one OmbryPresetTile per preset
// in declaration order (spacing 8, equal widths). Light or dark follows the
// interface appearance of this widget (ombryIsLight) and its changes.

#include "engine/OmbryPreset.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class OmbryController;
class OmbryPresetTile;
class QLabel;

class OmbryPresetTiles : public QWidget {
    Q_OBJECT
public:
    /// Works on OmbryController::shared().
    explicit OmbryPresetTiles(QWidget* parent = nullptr);

    /// The English key of the subtitle: "Custom settings" when customised,
    /// else the preset's own subtitle.
    static QString subtitleKey(OmbryPreset preset, bool customized);

    /// The tiles in order.
    const QList<OmbryPresetTile*>& tiles() const { return tiles_; }
    /// The tile of preset.
    OmbryPresetTile* tile(OmbryPreset preset) const;
    /// The subtitle label of the header row.
    QLabel* subtitleLabel() const { return subtitle_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void sync();
    void retranslate();
    void restyle();

    QPointer<OmbryController> app_;
    QLabel* eyebrow_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QList<OmbryPresetTile*> tiles_;
    bool restyling_ = false;
};
