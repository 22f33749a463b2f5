// Renders the menu panel in its main looks and in every language. With OMBRY_SCREENSHOT_DIR set
// (scripts/screenshots does that) the pictures are written there as PNG
// files, composed over a desktop-like background so the translucency shows.
#include "InterfaceFixture.h"

#include "ui/menu/MenuContentView.h"
#include "ui/menu/OmbryDesktopPreview.h"
#include "ui/menu/OmbryFooterToolbar.h"
#include "ui/menu/OmbryLockedWindowCard.h"
#include "ui/menu/OmbryMenuMoreOptions.h"
#include "ui/menu/OmbryMenuScrollArea.h"
#include "ui/menu/OmbryMenuWindow.h"
#include "ui/menu/OmbryPermissionCallout.h"
#include "ui/menu/OmbryShortcutWindow.h"
#include "ui/settings/OmbryColorChooser.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"

#include <QDir>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <functional>

namespace {

// Prepares one state worth a picture, then renders panels from it. The drawing and the checks run
// on every machine, while files are written only when the directory is set.
class PanelScreenshotTest : public InterfaceFixture {
protected:
    // The base set-up comes first because it installs the shared controller. The editor's window
    // is opened last and so lies on top. As the controller is not started, status and trust are
    // set by hand.
    void SetUp() override {
        InterfaceFixture::SetUp();
        const qint32 editor = harness.launch("org.example.Editor", "Editor");
        const qint32 mail = harness.launch("org.example.Mail", "Mail");
        harness.openWindow(mail, {120, 110, 700, 500}, "Inbox");
        harness.openWindow(editor, {100, 100, 800, 600}, "Quarterly report.md");
        app().reloadFocusWindows();
        app().selectFocusWindow(app().availableFocusWindows().first());
        app().setBackdropStatus(OmbryBackdropStatus::active);
        app().setHasAccessibility(true);
    }

    // The panel at height, rendered over a soft desktop gradient.
    QImage shoot(int height, const std::function<void(MenuContentView*)>& prepare = {}) {
        // A new window is made for each call, so appearance and language have to be set before it.
        // Its size is fixed here and not taken from the screen, which keeps the pictures alike on
        // different machines.
        auto* window = keep(new OmbryMenuWindow);
        window->setFixedSize(MenuContentView::panelWidth, height);
        window->show();
        QApplication::processEvents();
        // The hook runs after the window is shown and laid out, because scrolling to a widget
        // needs final positions and a valid scroll range.
        if (prepare) {
            prepare(window->content());
        }
        window->content()->refresh();
        QApplication::processEvents();
        // This is the bare panel with its own transparency; the gradient is added in save(), so
        // the tests compare pixels without it.
        const QImage panel = window->grab().toImage();
        window->close();
        return panel;
    }

    static QImage onDesktop(const QImage& panel) {
        // The 60 extra pixels are a margin of 30 on each side: a panel of 384 by 730 becomes a
        // picture of 444 by 790. The new image starts with undefined pixels, so the gradient has
        // to fill it completely before the panel is drawn.
        QImage picture(panel.width() + 60, panel.height() + 60, QImage::Format_ARGB32);
        QPainter painter(&picture);
        QLinearGradient desktop(0, 0, picture.width(), picture.height());
        desktop.setColorAt(0, QColor(96, 122, 160));
        desktop.setColorAt(1, QColor(168, 140, 120));
        painter.fillRect(picture.rect(), desktop);
        painter.drawImage(30, 30, panel);
        return picture;
    }

    static void save(const QImage& image, const QString& name) {
        const QString dir = qEnvironmentVariable("OMBRY_SCREENSHOT_DIR");
        // Without the directory nothing is written, but the panel has been rendered by then, so
        // errors in drawing still surface.
        if (dir.isEmpty()) {
            return;
        }
        // The result of mkpath() is not looked at; if the directory cannot be made, saving fails
        // and the expectation below reports it.
        QDir().mkpath(dir);
        EXPECT_TRUE(onDesktop(image).save(dir + QLatin1Char('/') + name + ".png"));
    }
};

TEST_F(PanelScreenshotTest, PanelInItsLooks) {
    const QImage light = shoot(730);
    // The grabbed image is measured in device pixels. At a ratio of 2 it is 768 by 1460, and
    // dividing gives back 384 by 730.
    EXPECT_EQ(light.size() / light.devicePixelRatio(), QSize(384, 730));
    save(light, "panel-light");

    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::dark);
    const QImage dark = shoot(730);
    EXPECT_NE(light.pixelColor(200, 200), dark.pixelColor(200, 200));
    save(dark, "panel-dark");
    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::light);

    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::arabic);
    QApplication::processEvents();
    save(shoot(730), "panel-arabic");
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::english);
    QApplication::processEvents();

    // Compatibility mode without trust is the combination that shows the callout. Both are set
    // back after the picture so that the following ones do not show it.
    app().setCompatibilityMode(true);
    app().setHasAccessibility(false);
    app().setBackdropStatus(OmbryBackdropStatus::needsAccessibility);
    save(shoot(730,
               [](MenuContentView* view) {
                   // The locked-window card and the callout in view.
                   view->scrollArea()->ensureWidgetVisible(view->permissionCallout(), 0, 20);
               }),
         "panel-compatibility-untrusted");
    app().setCompatibilityMode(false);
    app().setHasAccessibility(true);

    save(shoot(730,
               [](MenuContentView* view) {
                   // Expanding changes the height of the content, and the scroll range follows
                   // when the layout has run. Reading the maximum before processing events could
                   // stop short of the opened options.
                   view->moreOptions()->setExpanded(true, false);
                   QApplication::processEvents();
                   QScrollBar* bar = view->scrollArea()->verticalScrollBar();
                   bar->setValue(bar->maximum());
               }),
         "panel-more-options");
    // 455 is the lower bound of the panel's height, the case in which the most content has to be
    // scrolled.
    save(shoot(455), "panel-short-screen");

    // The GNOME Shell extension not enabled yet: nothing runs, the panel
    // says what to do.
    app().setBackdropStatus(OmbryBackdropStatus::noWindow);
    app().setSetupProblem(OmbrySetupProblem{OmbrySetupProblem::Kind::notEnabled,
                                            QStringLiteral("ombry@ulvenor.com"), QString()});
    save(shoot(730), "panel-setup-problem");
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::arabic);
    QApplication::processEvents();
    save(shoot(730), "panel-setup-problem-arabic");
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::english);
    QApplication::processEvents();
    // Cleared on the shared fixture's controller once both pictures, left-to-right and
    // right-to-left, are taken.
    app().setSetupProblem(std::nullopt);
}

// Every interface language in both appearances: the top of the panel, the
// cards in the middle, and the bottom with "More options" open; then the
// pop-ups and the windows the panel opens.
TEST_F(PanelScreenshotTest, EveryLanguageInBothAppearances) {
    app().applySettings();
    for (const OmbryLanguage language : allCases<OmbryLanguage>()) {
        if (language == OmbryLanguage::automatic) {
            continue;
        }
        const QString code = rawValue(language);
        SCOPED_TRACE(code.toStdString());
        OmbryLanguagePreferences::shared().setSelection(language);
        // As the tray application does on every change of language.
        QApplication::setLayoutDirection(OmbryLanguagePreferences::shared().direction());
        QApplication::processEvents();
        for (const OmbryAppearanceMode mode :
             {OmbryAppearanceMode::light, OmbryAppearanceMode::dark}) {
            OmbryAppearancePreferences::shared().setMode(mode);
            // The numbers 1 to 6 after the stem keep the pictures of one language and appearance
            // in order when sorted by name.
            const QString stem = QStringLiteral("lang-%1-%2-").arg(code, rawValue(mode).toLower());
            save(shoot(730), stem + "1-top");
            save(shoot(730,
                       [](MenuContentView* view) {
                           QScrollBar* bar = view->scrollArea()->verticalScrollBar();
                           // Leaves the top of the card about 330 pixels below the upper edge of
                           // the view: a card at 500 gives a scroll value of 170. The scroll bar
                           // clamps values outside its range, so a card higher up simply leaves
                           // the panel at the top.
                           bar->setValue(view->lockedWindowCard()->y() - 330);
                       }),
                 stem + "2-middle");
            save(shoot(730,
                       [](MenuContentView* view) {
                           view->moreOptions()->setExpanded(true, false);
                           QApplication::processEvents();
                           QScrollBar* bar = view->scrollArea()->verticalScrollBar();
                           bar->setValue(bar->maximum());
                       }),
                 stem + "3-more");
            // The chooser and the shortcut window take their appearance as a constructor argument,
            // so it is passed on from the mode of this round.
            const bool light = mode == OmbryAppearanceMode::light;
            auto* chooser = keep(new OmbryColorChooser(light));
            chooser->setCurrentColor(QColor(0x28, 0x52, 0x48));
            // These widgets are grabbed without ever being shown, so they have to be brought to
            // their fitting size by hand.
            chooser->adjustSize();
            save(chooser->grab().toImage(), stem + "4-chooser");
            auto* shortcut = keep(new OmbryShortcutWindow(false, light));
            shortcut->adjustSize();
            save(shortcut->grab().toImage(), stem + "5-shortcut");
            auto* footer = keep(new OmbryFooterToolbar);
            // The footer stands alone here, outside a panel, so it is given its colour scheme
            // directly, and before the refresh that renders with it.
            ombrySetColorScheme(footer, light ? OmbryColorScheme::light : OmbryColorScheme::dark);
            footer->refresh();
            QMenu* menu = footer->languageMenu();
            menu->ensurePolished();
            menu->adjustSize();
            save(menu->grab().toImage(), stem + "6-language-menu");
        }
    }
    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::light);
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::english);
    // The fixture's tear-down resets appearance and language but not the application's layout
    // direction, so without this line later tests could inherit a right-to-left layout.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(PanelScreenshotTest, PreviewShowsTheLiveSettingsWhenDark) {
    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::dark);
    auto* preview = keep(new OmbryDesktopPreview);
    layOut(preview, 344, OmbryDesktopPreview::previewHeight);
    app().setBackdropMode(BackdropMode::color);
    app().setDimOpacity(0.5);
    const QImage tinted = preview->grab().toImage();
    save(tinted, "preview-dark-color");
    app().setBackdropMode(BackdropMode::frost);
    app().setFrostStrength(0.9);
    // Lets updates queued by the two setters reach the preview before it is grabbed again.
    QApplication::processEvents();
    const QImage frosted = preview->grab().toImage();
    save(frosted, "preview-dark-frost");
    // Both pictures come from the same widget at the same size, so a difference lies in the pixels
    // and shows that the preview followed the settings.
    EXPECT_NE(tinted, frosted);
}

} // namespace
