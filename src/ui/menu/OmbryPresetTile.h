#pragma once

// One preset as a tile: its symbol over its name, 68 high and as wide as
// offered, on a glass surface of radius 12. A click applies the preset. The
// tile is active while the controller's preset is this one and has not been
// customised since: then symbol and name take the style's accent, the name is
// semibold and the border is the accent; otherwise primary, medium and the
// style's stroke.

#include "engine/OmbryPreset.h"

#include <QAbstractButton>
#include <QPointer>

class OmbryController;

class OmbryPresetTile : public QAbstractButton {
    Q_OBJECT
public:
    /// Height of every tile.
    static constexpr int tileHeight = 68;

    /// A tile for preset drawn with the light style when light, else the
    /// dark one. Works on OmbryController::shared().
    OmbryPresetTile(OmbryPreset preset, bool light, QWidget* parent = nullptr);

    OmbryPreset preset() const { return preset_; }

    bool light() const { return light_; }
    void setLight(bool light);

    /// Whether the tile shows the preset in effect.
    bool isActive() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    void retranslate();

    OmbryPreset preset_;
    bool light_;
    bool focusVisible_ = false;
    QPointer<OmbryController> app_;
};
