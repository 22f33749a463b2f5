// The compatibility backdrop: holes per screen, bad regions, caching of
// holes, style and windows, on the simulated desktop.
#include "OverlayPrinters.h"

#include "overlay/CompatibilityOverlayCoordinator.h"
#include "overlay/OmbryHoleCorners.h"
#include "overlay/OmbryLayerRules.h"
#include "platform/sim/SimulatedDesktop.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Only the tint amount can vary; the other values stay fixed, so two calls with different tints
// differ in nothing else that could cause a restyle.
BackdropConfiguration hybrid(double tint = 0.4) {
    return BackdropConfiguration(BackdropMode::hybrid, QStringLiteral("#336699"), tint, 0.5,
                                 FrostTone::automatic, GlassDepth::dense);
}

class CompatibilityOverlayTest : public ::testing::Test {
protected:
    // The coordinator is given a function instead of a value, so a test can assign to appearance
    // and the next update picks it up.
    CompatibilityOverlayTest() : coordinator(desktop.platform(), [this] { return appearance; }) {}

    SimulatedWorld& world() { return desktop.world(); }
    QList<SimulatedOverlayWindow*> panels() const { return desktop.overlayWindows(); }

    // The second screen starts at (1920, 200), so a correct translation into its panel has to
    // subtract a different amount on each axis. On the first screen the two rectangles differ in
    // height, 1080 against 1050, which shows which of them the panels cover.
    void twoScreensSideBySide() {
        world().setScreens({
            {QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1920, 1050)},
            {QRectF(1920, 200, 1440, 900), QRectF(1920, 200, 1440, 900)},
        });
    }

    // Must come before the coordinator, which is built from its platform and has to be destroyed
    // first.
    SimulatedDesktop desktop;
    OmbryOverlayAppearance appearance{OmbryAppearanceMode::automatic, OmbryColorScheme::dark};
    CompatibilityOverlayCoordinator coordinator;
};

TEST_F(CompatibilityOverlayTest, RegionsAreTranslatedIntoEveryScreensPanel) {
    twoScreensSideBySide();
    const QRectF window(2000, 300, 800, 600);
    coordinator.update({window}, hybrid());

    ASSERT_EQ(panels().size(), 2);
    SimulatedOverlayWindow* left = panels()[0];
    SimulatedOverlayWindow* right = panels()[1];
    // The panel takes the full 1080 points of height, not the 1050 of the screen's second
    // rectangle.
    EXPECT_EQ(left->frame(), QRectF(0, 0, 1920, 1080));
    EXPECT_EQ(right->frame(), QRectF(1920, 200, 1440, 900));
    // The left panel's hole lies outside its bounds, so nothing shows there.
    EXPECT_EQ(left->clearRegions(), QList<QRectF>{window});
    // The hole is given in the panel's own coordinates: 2000 - 1920 = 80 and 300 - 200 = 100, with
    // the size unchanged.
    EXPECT_EQ(right->clearRegions(), QList<QRectF>{QRectF(80, 100, 800, 600)});
    for (auto* panel : panels()) {
        EXPECT_EQ(panel->kind(), OverlayWindowKind::compatibility);
        EXPECT_TRUE(panel->title().isEmpty());
        EXPECT_DOUBLE_EQ(panel->cornerRadius(), 8.0);
        EXPECT_TRUE(panel->isVisible());
        ASSERT_TRUE(panel->style());
        EXPECT_EQ(*panel->style(), OmbryLayerRules::style(hybrid(), appearance));
        EXPECT_FALSE(panel->click()) << "clicks pass through";
    }
}

TEST_F(CompatibilityOverlayTest, BadRegionsMakeNoHoleWhileTheOthersStillDo) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QRectF first(10, 10, 300, 200);
    // Negative coordinates are valid as such, as for a window left of or above the first screen;
    // only the magnitude is limited.
    const QRectF second(-500, 20, 400, 300);
    // One below the limit of 1,000,000. Its right edge lies at 1,000,099 and it is still accepted,
    // so the limit is applied to the origin and the size, not to their sum.
    const QRectF nearLimit(999'999, 0, 100, 100);
    coordinator.update(
        {
            QRectF(100, 100, 0, 300),       // no width
            first,                          //
            QRectF(1'000'000, 0, 100, 100), // coordinate at the limit
            QRectF(0, -2'000'000, 10, 10),  // far below
            QRectF(0, 0, 10, -5),           // negative height
            second,                         //
            QRectF(nan, 0, 100, 100),       //
            QRectF(0, 0, inf, 100),         //
            QRectF(0, 0, 100, 1'000'000),   // height at the limit
            nearLimit,                      //
        },
        hybrid());
    ASSERT_EQ(panels().size(), 1);
    // The surviving regions keep the order in which they were passed.
    EXPECT_EQ(panels().first()->clearRegions(), (QList<QRectF>{first, second, nearLimit}));
    EXPECT_TRUE(panels().first()->isVisible());
}

// A hole is rounded only where its window is rounded itself: a square frame
// keeps its square corners clear. The radii follow the holes that remain
// after bad regions are left out; a change of roundness alone cuts again.
TEST_F(CompatibilityOverlayTest, OnlyRoundedWindowsGetRoundedHoles) {
    const QRectF square(10, 10, 300, 200), bad(0, 0, 0, 50), rounded(400, 10, 300, 200);
    // The flags run parallel to the regions as passed, bad one included. Dropping the second
    // region must drop the second flag with it; otherwise a radius would land on the wrong hole.
    // Here the flags false, true, true leave the radii 0 and 8.
    coordinator.update({square, bad, rounded}, hybrid(), {false, true, true});
    ASSERT_EQ(panels().size(), 1);
    EXPECT_EQ(panels().first()->clearRegions(), (QList<QRectF>{square, rounded}));
    EXPECT_EQ(panels().first()->holeCornerRadii(),
              (QList<double>{0.0, OmbryHoleCorners::roundedWindowRadius}));

    // Taken as a base so that the next check counts only the cut caused by the changed flag.
    const int cuts = panels().first()->clearRegionUpdateCount();
    coordinator.update({square, bad, rounded}, hybrid(), {false, true, false});
    EXPECT_EQ(panels().first()->clearRegionUpdateCount(), cuts + 1);
    EXPECT_EQ(panels().first()->holeCornerRadii(), (QList<double>{0.0, 0.0}));

    // Nothing said about roundness: square.
    coordinator.update({rounded}, hybrid());
    EXPECT_EQ(panels().first()->holeCornerRadii(), QList<double>{0.0});
}

// A window that rounds its own corners gets the fixed radius, whatever the frame says. Otherwise
// the frame's radius is used, and a NaN or negative one counts as square.
TEST(HoleCornersTest, TheWindowsOwnOutlineDecides) {
    struct Case {
        const char* name;
        OmbryHoleShape shape;
        double radius;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& t : {
             Case{"square frame", {false, 0}, 0},
             Case{"client-side decorated", {true, 0}, OmbryHoleCorners::roundedWindowRadius},
             Case{"compositor-rounded frame", {false, 12}, 12},
             Case{"its own corners win", {true, 12}, OmbryHoleCorners::roundedWindowRadius},
             Case{"nonsense radius", {false, nan}, 0},
             Case{"negative radius", {false, -4}, 0},
         }) {
        EXPECT_DOUBLE_EQ(OmbryHoleCorners::radius(t.shape), t.radius) << t.name;
    }
    // The list of flags may be shorter than the number of holes. The one flagged hole gets 8, and
    // the two without a flag take the fallback radius 6.
    EXPECT_EQ(OmbryHoleCorners::radii({true}, 3, 6), (QList<double>{8, 6, 6}));
}

TEST_F(CompatibilityOverlayTest, EmptyRegionListHidesInsteadOfCoveringEverything) {
    coordinator.update({}, hybrid());
    EXPECT_TRUE(panels().isEmpty()) << "nothing is built for nothing to clear";

    coordinator.update({QRectF(10, 10, 300, 200)}, hybrid());
    ASSERT_EQ(panels().size(), 1);
    // Once a panel exists, an empty list hides it but keeps it. Leaving it visible without holes
    // would cover the whole screen.
    coordinator.update({}, hybrid());
    EXPECT_EQ(panels().size(), 1);
    EXPECT_FALSE(panels().first()->isVisible());
}

TEST_F(CompatibilityOverlayTest, UnchangedRegionsAndStyleCostNothingUntilHidden) {
    const QList<QRectF> regions{QRectF(10, 10, 300, 200), QRectF(200, 100, 300, 200)};
    coordinator.update(regions, hybrid());
    SimulatedOverlayWindow* panel = panels().first();
    // The counters tell real work from repeated calls: each goes up only when the coordinator
    // passes holes or a style on to the window.
    EXPECT_EQ(panel->clearRegionUpdateCount(), 1);
    EXPECT_EQ(panel->styleApplyCount(), 1);

    coordinator.update(regions, hybrid());
    EXPECT_EQ(panel->clearRegionUpdateCount(), 1);
    EXPECT_EQ(panel->styleApplyCount(), 1);
    EXPECT_EQ(desktop.overlayFactory().createdCount(), 1);

    // Moving by a fraction of a point still moves the hole.
    QList<QRectF> dragged = regions;
    // So small a step shows that regions are compared without a coarse tolerance; with one, a slow
    // drag could leave the hole behind its window.
    dragged[0].translate(1e-9, 0);
    coordinator.update(dragged, hybrid());
    EXPECT_EQ(panel->clearRegionUpdateCount(), 2);
    EXPECT_EQ(panel->styleApplyCount(), 1) << "a drag only replaces the holes";

    coordinator.hide();
    EXPECT_FALSE(panel->isVisible());
    // The regions are the same as before the hide, so the extra cut counted below proves that hide
    // drops the remembered holes.
    coordinator.update(dragged, hybrid());
    EXPECT_EQ(panel->clearRegionUpdateCount(), 3) << "holes are cut again after hide";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(desktop.overlayFactory().createdCount(), 1) << "hide keeps the windows";
}

TEST_F(CompatibilityOverlayTest, RestylesWhenConfigurationOrAppearanceChanges) {
    const QList<QRectF> regions{QRectF(10, 10, 300, 200)};
    coordinator.update(regions, hybrid());
    SimulatedOverlayWindow* panel = panels().first();

    // Only the tint amount differs from the first call, so the style must be applied again
    // although the regions are the same.
    coordinator.update(regions, hybrid(0.8));
    EXPECT_EQ(panel->styleApplyCount(), 2);
    EXPECT_DOUBLE_EQ(panel->style()->tint.background->alpha, 0.8);

    // The configuration passed next is unchanged; the restyle has to come from asking for the
    // appearance again on each update.
    appearance.systemScheme = OmbryColorScheme::light;
    coordinator.update(regions, hybrid(0.8));
    EXPECT_EQ(panel->styleApplyCount(), 3);
    // The automatic tone follows the system, so the light scheme turns the mist to its light grey
    // level.
    EXPECT_DOUBLE_EQ(panel->style()->frostMist.background->red, 0.97);
    // Two restyles have happened and the holes are still those of the first update: style and
    // holes are cached separately.
    EXPECT_EQ(panel->clearRegionUpdateCount(), 1);
}

TEST_F(CompatibilityOverlayTest, ScreenChangesAndResetRebuildTheWindows) {
    const QList<QRectF> regions{QRectF(10, 10, 300, 200)};
    coordinator.update(regions, hybrid());
    // The number is kept instead of the pointer, because the rebuild closes this window and it
    // must not be touched afterwards.
    const qint64 first = panels().first()->windowNumber();

    twoScreensSideBySide();
    coordinator.update(regions, hybrid());
    ASSERT_EQ(panels().size(), 2);
    EXPECT_FALSE(world().window(first)) << "the old window is closed";
    for (auto* panel : panels()) {
        // New windows start without holes or a style, so the cached state may not carry over from
        // the old ones even though regions and configuration are the same.
        EXPECT_EQ(panel->clearRegionUpdateCount(), 1);
        EXPECT_EQ(panel->styleApplyCount(), 1);
        EXPECT_TRUE(panel->isVisible());
    }
    // 10 - 1920 = -1910 and 10 - 200 = -190: the hole lies outside this panel but is still passed
    // on.
    EXPECT_EQ(panels()[1]->clearRegions(), QList<QRectF>{QRectF(-1910, -190, 300, 200)});

    coordinator.reset();
    EXPECT_TRUE(panels().isEmpty());
    coordinator.update(regions, hybrid());
    EXPECT_EQ(panels().size(), 2);
    // One window for the first screen, two after the screen change and two more after reset.
    EXPECT_EQ(desktop.overlayFactory().createdCount(), 5);
}

TEST_F(CompatibilityOverlayTest, NoUsableScreenHides) {
    coordinator.update({QRectF(10, 10, 300, 200)}, hybrid());
    // A screen without any area cannot carry a panel, so it counts as no screen at all.
    world().setScreens({{QRectF(0, 0, 0, 0), {}}});
    coordinator.update({QRectF(10, 10, 300, 200)}, hybrid());
    // Unlike a change to other usable screens, this keeps the existing panel and only hides it.
    ASSERT_EQ(panels().size(), 1);
    EXPECT_FALSE(panels().first()->isVisible());
}

TEST_F(CompatibilityOverlayTest, PanelsFloatAboveOrdinaryWindows) {
    const qint32 app =
        world().launchApplication(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"),
                                  OmbryActivationPolicy::regular, true);
    const qint64 doc = world().openWindow(app, QRectF(100, 100, 800, 600));
    coordinator.update({QRectF(100, 100, 800, 600)}, hybrid());
    const QList<qint64> order = world().stackingOrder();
    // A lower index means nearer the front, so the panel lies over the very window it leaves
    // clear.
    EXPECT_LT(order.indexOf(panels().first()->windowNumber()), order.indexOf(doc));
}

} // namespace
