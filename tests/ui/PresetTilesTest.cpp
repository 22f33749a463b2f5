/*
 * Drives the preset tiles and the application controller against each other. A click on a tile
 * must apply its preset to the controller, and a change made on the controller must come back as
 * subtitle text, active flags, accessible descriptions and drawing. Each test builds its own tiles
 * with make() first, because the checks are about how an existing widget follows later changes.
 * The last test changes the shared language preferences instead and watches the same label before
 * and after.
 */
#include "InterfaceFixture.h"

#include "ui/menu/OmbryPresetTile.h"
#include "ui/menu/OmbryPresetTiles.h"

#include <QLabel>

namespace {

class PresetTilesTest : public InterfaceFixture {
protected:
    OmbryPresetTiles* make() {
        auto* tiles = keep(new OmbryPresetTiles);
        layOut(tiles, 344);
        return tiles;
    }

    // Gathers, in tile order, the presets whose tiles claim to be active. Comparing the result
    // with a one-element list proves both that the right tile is active and that no other one is.
    static QList<OmbryPreset> activeTiles(const OmbryPresetTiles* tiles) {
        QList<OmbryPreset> active;
        for (const OmbryPresetTile* tile : tiles->tiles()) {
            if (tile->isActive()) {
                active.append(tile->preset());
            }
        }
        return active;
    }
};

} // namespace

TEST_F(PresetTilesTest, SubtitleNamesThePresetUntilItIsCustomised) {
    OmbryPresetTiles* tiles = make();
    for (const OmbryPreset preset : allCases<OmbryPreset>()) {
        SCOPED_TRACE(rawValue(preset).toStdString());
        app().applyPreset(preset);
        EXPECT_FALSE(app().presetCustomized());
        EXPECT_EQ(tiles->subtitleLabel()->text(), subtitle(preset));
        // The new value lies on the other side of 0.5 from the current one, so it is a real change
        // whatever the preset set: 0.7 becomes 0.1 and 0.3 becomes 0.9.
        app().setFrostStrength(app().frostStrength() > 0.5 ? 0.1 : 0.9);
        EXPECT_TRUE(app().presetCustomized());
        EXPECT_EQ(tiles->subtitleLabel()->text(), "Custom settings");
    }
    EXPECT_EQ(OmbryPresetTiles::subtitleKey(OmbryPreset::deep, true), "Custom settings");
    EXPECT_EQ(OmbryPresetTiles::subtitleKey(OmbryPreset::deep, false), "Maximum clarity");
}

TEST_F(PresetTilesTest, OnlyTheAppliedUncustomisedPresetIsActive) {
    OmbryPresetTiles* tiles = make();
    ASSERT_EQ(tiles->tiles().size(), 3);
    EXPECT_EQ(tiles->tiles()[0]->preset(), OmbryPreset::calm);
    EXPECT_EQ(tiles->tiles()[2]->preset(), OmbryPreset::studio);

    tiles->tile(OmbryPreset::deep)->click();
    EXPECT_EQ(app().preset(), OmbryPreset::deep);
    EXPECT_EQ(activeTiles(tiles), QList<OmbryPreset>{OmbryPreset::deep});
    EXPECT_EQ(tiles->tile(OmbryPreset::deep)->accessibleDescription(), "Selected");
    EXPECT_EQ(tiles->tile(OmbryPreset::calm)->accessibleDescription(), "Not selected");

    // Any manual change customises the preset: no tile stays active.
    app().setTintHex("#546B83");
    EXPECT_TRUE(activeTiles(tiles).isEmpty());
    EXPECT_EQ(tiles->tile(OmbryPreset::deep)->accessibleDescription(), "Not selected");

    tiles->tile(OmbryPreset::studio)->click();
    EXPECT_EQ(activeTiles(tiles), QList<OmbryPreset>{OmbryPreset::studio});
}

TEST_F(PresetTilesTest, ActiveTileIsDrawnDifferently) {
    OmbryPresetTiles* tiles = make();
    app().applyPreset(OmbryPreset::calm);
    // The same tile is rendered before and after the manual change, so its preset and size are
    // equal in both pictures and the difference comes from its state.
    const QImage active = render(tiles->tile(OmbryPreset::calm));
    app().setFrostStrength(0.33);
    const QImage inactive = render(tiles->tile(OmbryPreset::calm));
    EXPECT_NE(active, inactive);
    EXPECT_EQ(tiles->tile(OmbryPreset::calm)->height(), OmbryPresetTile::tileHeight);
}

TEST_F(PresetTilesTest, EyebrowKeepsArabicLettersJoined) {
    OmbryPresetTiles* english = make();
    // Takes the first label found below the tiles as the eyebrow, so a label placed ahead of it
    // would break this test.
    const QLabel* eyebrow = english->findChildren<QLabel*>().first();
    EXPECT_EQ(eyebrow->text(), "FOCUS MODE");
    EXPECT_NEAR(eyebrow->font().letterSpacing(), 1.4, 0.05);

    // Letter spacing would pull the joined Arabic letters apart.
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::arabic);
    EXPECT_NE(eyebrow->text(), "FOCUS MODE");
    EXPECT_DOUBLE_EQ(eyebrow->font().letterSpacing(), 0);
}
