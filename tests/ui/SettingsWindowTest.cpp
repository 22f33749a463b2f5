/*
 * Checks the life of the settings window as its manager runs it. The first show creates the
 * window, and later shows bring the same one back with its place and size while only the selected
 * section changes. Appearance and language changes are applied to that existing window, including
 * one made while it is closed. Tests that change the appearance or rebuild the content run the
 * event loop before looking at the result.
 */
#include "InterfaceFixture.h"

#include "app/SettingsWindowManager.h"
#include "ui/settings/BackdropControls.h"
#include "ui/settings/SettingsNavigation.h"
#include "ui/settings/SettingsView.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryDarkStyle.h"
#include "ui/theme/OmbryLightStyle.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

class SettingsWindowTest : public InterfaceFixture {
protected:
    void TearDown() override {
        // Members outlive TearDown, so the manager is destroyed by hand before the base class
        // cleans up what its window may still use.
        manager.reset();
        InterfaceFixture::TearDown();
    }

    std::unique_ptr<SettingsWindowManager> manager = std::make_unique<SettingsWindowManager>();
};

} // namespace

TEST_F(SettingsWindowTest, FirstShowCreatesACentredWindow) {
    EXPECT_EQ(manager->settingsWindow(), nullptr);
    manager->show(0);
    QWidget* window = manager->settingsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "ULVENOR OMBRY — Settings");
    EXPECT_EQ(window->size(), QSize(890, 650));
    EXPECT_EQ(window->minimumSize(), QSize(785, 565));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Half of 890 by 650 is 445 by 325. On an available area of 1920 by 1080 at the origin,
    // QRect's integer centre is (959, 539), so the window goes to (514, 214).
    EXPECT_EQ(window->pos(), available.center() - QPoint(445, 325));
    EXPECT_NE(window->findChild<SettingsView*>(), nullptr);

    // A size below the minimum is raised to it in both directions.
    window->resize(300, 200);
    EXPECT_EQ(window->size(), QSize(785, 565));
}

TEST_F(SettingsWindowTest, LaterShowsReuseTheWindowWhereTheUserLeftIt) {
    manager->show(0);
    QWidget* window = manager->settingsWindow();
    window->move(40, 30);
    window->resize(900, 700);
    QApplication::processEvents();
    window->close();
    EXPECT_FALSE(window->isVisible());

    manager->show(2);
    EXPECT_EQ(manager->settingsWindow(), window);
    // The count backs up the pointer comparison, since a new window could in principle get the
    // address of a deleted one.
    EXPECT_EQ(manager->windowsCreated(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), QPoint(40, 30));
    EXPECT_EQ(window->size(), QSize(900, 700));
    EXPECT_EQ(SettingsNavigation::shared().selection(), 2);

    window->showMinimized();
    EXPECT_TRUE(window->isMinimized());
    manager->show(0);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(SettingsNavigation::shared().selection(), 0);
    EXPECT_EQ(manager->windowsCreated(), 1);
}

TEST_F(SettingsWindowTest, FollowsTheAppearanceOnTheNextTurn) {
    manager->show(0);
    QWidget* window = manager->settingsWindow();
    EXPECT_TRUE(ombryIsLight(window));
    EXPECT_EQ(window->palette().color(QPalette::Window), OmbryLightStyle::palette().background);

    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::dark);
    QApplication::processEvents();
    EXPECT_EQ(ombryColorScheme(window), OmbryColorScheme::dark);
    EXPECT_EQ(window->palette().color(QPalette::Window), OmbryDarkStyle::palette().background);

    // Changed while the window is closed: shown themed at the next show.
    window->close();
    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::light);
    manager->show(0);
    QApplication::processEvents();
    EXPECT_EQ(ombryColorScheme(window), OmbryColorScheme::light);
    EXPECT_EQ(window->palette().color(QPalette::Window), OmbryLightStyle::palette().background);
}

TEST_F(SettingsWindowTest, LanguageChangeRebuildsTheContent) {
    manager->show(1);
    QWidget* window = manager->settingsWindow();
    QWidget* before = window->findChild<BackdropControls*>();
    ASSERT_NE(before, nullptr);
    // A QPointer turns null when its object is destroyed, which proves that the old controls are
    // gone and not merely hidden or detached.
    QPointer<QWidget> watch(before);

    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::arabic);
    QApplication::processEvents();
    EXPECT_TRUE(watch.isNull());
    EXPECT_NE(window->findChild<BackdropControls*>(), nullptr);
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window->windowTitle(),
              OmbryLanguagePreferences::shared().localized(SettingsWindowManager::windowTitleKey));
    EXPECT_EQ(manager->windowsCreated(), 1);

    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::english);
    // Direction and title are checked without running the event loop, so both must change within
    // setSelection itself.
    EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(window->windowTitle(), "ULVENOR OMBRY — Settings");
}
