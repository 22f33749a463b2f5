// The settings window's content: navigation, the four sections and the two
// pickers, each control writing through the controller or the preferences.
#include "InterfaceFixture.h"

#include "app/SettingsWindowManager.h"
#include "ui/menu/OmbryPresetTile.h"
#include "ui/menu/OmbrySwitch.h"
#include "ui/settings/BackdropControls.h"
#include "ui/settings/OmbryAppearancePicker.h"
#include "ui/settings/OmbryLanguagePicker.h"
#include "ui/settings/SettingsAboutSection.h"
#include "ui/settings/SettingsAppearanceSection.h"
#include "ui/settings/SettingsApplicationsSection.h"
#include "ui/settings/SettingsBlocks.h"
#include "ui/settings/SettingsGeneralSection.h"
#include "ui/settings/SettingsNavigation.h"
#include "ui/settings/SettingsSidebar.h"
#include "ui/settings/SettingsView.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryDarkStyle.h"
#include "values/RawValueEnum.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Tests the settings content mostly through a bare SettingsView, and through a
// SettingsWindowManager where closing, theming or rebuilding the window matters. Navigation,
// appearance and language are shared objects, so what one test sets there could reach the next
// unless it is put back.
class SettingsViewTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        // The selection lives in a shared object, so without this a test would start in the
        // section the previous one left.
        SettingsNavigation::shared().setSelection(0);
    }
    void TearDown() override {
        // Replaces a test's provider with an empty function. Doing it here covers a failed ASSERT
        // too, which leaves the test body early but still runs TearDown.
        OmbryLanguagePreferences::setPreferredLanguagesProvider({});
        InterfaceFixture::TearDown();
    }

    // Selects the section before the view is constructed, so the view starts out with that
    // section. It is laid out at 890 by 650, the size at which the settings window first opens.
    SettingsView* makeView(int selection) {
        SettingsNavigation::shared().setSelection(selection);
        SettingsView* view = keep(new SettingsView);
        layOut(view, 890, 650);
        return view;
    }

    // Gives null when the section on show is of another type, so the type asked for must match the
    // current selection. Fetch the pointer again after selecting another section, because the view
    // builds a new section widget then.
    template <class Section> Section* section(SettingsView* view) {
        return qobject_cast<Section*>(view->sectionWidget());
    }
};

TEST_F(SettingsViewTest, SelectionPicksTheSectionAndMarksOnlyASectionsRow) {
    SettingsView* view = makeView(0);
    struct Case {
        int selection;
        SettingsView::Section section;
        const char* objectName;
        int selectedRow;
    };
    // Selections 7 and -1 have no section of their own and fall through to About. Their expected
    // row is -1, which equals no row's index, so every row must be unselected. The table ends with
    // 1 again to check that a valid selection still works after an invalid one.
    for (const Case& c : {Case{0, SettingsView::Section::general, "generalSection", 0},
                          Case{1, SettingsView::Section::appearance, "appearanceSection", 1},
                          Case{2, SettingsView::Section::applications, "applicationsSection", 2},
                          Case{3, SettingsView::Section::about, "aboutSection", 3},
                          Case{7, SettingsView::Section::about, "aboutSection", -1},
                          Case{-1, SettingsView::Section::about, "aboutSection", -1},
                          Case{1, SettingsView::Section::appearance, "appearanceSection", 1}}) {
        SettingsNavigation::shared().setSelection(c.selection);
        EXPECT_EQ(view->shownSection(), c.section) << c.selection;
        EXPECT_EQ(view->sectionWidget()->objectName(), c.objectName) << c.selection;
        for (SettingsSidebarRow* row : view->sidebar()->rows()) {
            // Compares two booleans, so it fails both when the expected row is not marked and when
            // some other row is.
            EXPECT_EQ(row->isSelected(), row->index() == c.selectedRow) << c.selection;
        }
    }
}

TEST_F(SettingsViewTest, ShowingTheSameSectionAgainKeepsItsViewState) {
    SettingsWindowManager manager;
    manager.show(1);
    auto* view = manager.settingsWindow()->findChild<SettingsView*>();
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
    QScrollBar* bar = view->scrollArea()->verticalScrollBar();
    // The section must be taller than the viewport. With a maximum of 0 the bar would stay at 0,
    // and the comparisons below would hold even if the scroll position were lost.
    ASSERT_GT(bar->maximum(), 0);
    QWidget* appearance = view->sectionWidget();
    bar->setValue(bar->maximum() / 2);
    // Read back from the bar, so the later comparison uses the position it really took.
    const int scrolled = bar->value();

    // Closed and shown again on the same section, then the same row clicked.
    manager.settingsWindow()->close();
    manager.show(1);
    view->sidebar()->rows().at(1)->click();
    EXPECT_EQ(view->sectionWidget(), appearance);
    EXPECT_EQ(bar->value(), scrolled);

    // Another section is built afresh, from the top.
    manager.show(0);
    // The old section is used here only as an address to compare with; it must not be dereferenced
    // once another section has been built.
    EXPECT_NE(view->sectionWidget(), appearance);
    EXPECT_EQ(view->shownSection(), SettingsView::Section::general);
    EXPECT_EQ(bar->value(), 0);
    SettingsNavigation::shared().setSelection(0);
}

TEST_F(SettingsViewTest, TheApplicationsRowRefreshesTheListEvenWhenAlreadySelected) {
    harness.start();
    harness.launch(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
    SettingsView* view = makeView(2);
    SettingsSidebarRow* row = view->sidebar()->rows().at(2);
    for (int click = 0; click < 2; ++click) {
        // Emptying the list before each click means only a refresh caused by that click can bring
        // Editor back. Section 2 is already selected on both rounds, so the refresh cannot depend
        // on the selection changing.
        app().setRunningApps({});
        row->click();
        EXPECT_EQ(SettingsNavigation::shared().selection(), 2);
        // The list is filled from the harness, where Editor was launched above. This must hold
        // before the row is read, since first() needs a non-empty list.
        ASSERT_EQ(app().runningApps().size(), 1) << "click " << click;
        auto* apps = section<SettingsApplicationsSection>(view);
        ASSERT_NE(apps, nullptr);
        ASSERT_EQ(apps->rows().size(), 1);
        EXPECT_EQ(apps->rows().first().app.name, "Editor");
    }
}

TEST_F(SettingsViewTest, KeepColumnAndWholeAppSwitchOnlyInCompatibilityMode) {
    app().setRunningApps({{QStringLiteral("org.example.Editor"), QStringLiteral("Editor")}});
    SettingsView* view = makeView(2);
    auto* apps = section<SettingsApplicationsSection>(view);
    // Outside compatibility mode these widgets are not created at all, so their accessors give
    // null rather than a hidden widget. Code that uses them has to test for null, while the ignore
    // box is there in both modes.
    EXPECT_EQ(apps->wholeAppCard(), nullptr);
    EXPECT_EQ(apps->keepCaption(), nullptr);
    EXPECT_EQ(apps->rows().first().keep, nullptr);
    ASSERT_NE(apps->rows().first().ignore, nullptr);

    // Turned on in the Appearance section: shown the next time.
    SettingsNavigation::shared().setSelection(1);
    section<SettingsAppearanceSection>(view)->compatibilityToggle()->click();
    EXPECT_TRUE(app().compatibilityMode());
    SettingsNavigation::shared().setSelection(2);
    // The earlier pointer belonged to the section that was replaced, so it is fetched again before
    // use.
    apps = section<SettingsApplicationsSection>(view);
    ASSERT_NE(apps->wholeAppCard(), nullptr);
    EXPECT_NE(apps->keepCaption(), nullptr);
    ASSERT_NE(apps->rows().first().keep, nullptr);
    EXPECT_EQ(apps->rows().first().keep->accessibleName(), "Keep Editor clear");

    apps->wholeAppToggle()->click();
    EXPECT_TRUE(app().wholeAppFocus());
    // Two clicks make a round trip: the first adds the application's identifier to the companion
    // set and the second takes it out.
    apps->rows().first().keep->click();
    EXPECT_TRUE(app().companionApps().contains(QStringLiteral("org.example.Editor")));
    apps->rows().first().keep->click();
    EXPECT_FALSE(app().companionApps().contains(QStringLiteral("org.example.Editor")));
}

TEST_F(SettingsViewTest, IgnoreBoxAddsAndRemovesAndAnEmptyListDrawsNoRule) {
    SettingsView* view = makeView(2);
    auto* apps = section<SettingsApplicationsSection>(view);
    ASSERT_NE(apps->emptyLabel(), nullptr);
    EXPECT_EQ(apps->emptyLabel()->text(), "Open an app and select Refresh to see it here.");
    QWidget* card = apps->findChild<QWidget*>(QStringLiteral("runningAppsCard"));
    ASSERT_NE(card, nullptr);
    // The card draws one rule for each row: none for the empty list here, and two for the two
    // applications set below.
    EXPECT_TRUE(card->findChildren<SettingsRule*>().isEmpty());

    // The view is already built, so the section has to update its rows in place. The apps and card
    // pointers taken above are used again afterwards and must survive the new list.
    app().setRunningApps({{QStringLiteral("org.example.Editor"), QStringLiteral("Editor")},
                          {QStringLiteral("org.example.Mail"), QStringLiteral("Mail")}});
    ASSERT_EQ(apps->rows().size(), 2);
    EXPECT_EQ(apps->emptyLabel(), nullptr);
    EXPECT_EQ(card->findChildren<SettingsRule*>().size(), 2);
    // The same box is clicked twice, with the controller's ignored set changing in between, so
    // that change must not replace the row's widgets.
    QCheckBox* ignore = apps->rows().at(1).ignore;
    EXPECT_EQ(ignore->accessibleName(), "Ignore Mail");
    ignore->click();
    EXPECT_EQ(app().ignoredApps(), QSet<QString>{QStringLiteral("org.example.Mail")});
    ignore->click();
    EXPECT_TRUE(app().ignoredApps().isEmpty());
    // Set elsewhere: the box follows.
    app().setIgnored(QStringLiteral("org.example.Editor"), true);
    EXPECT_TRUE(apps->rows().at(0).ignore->isChecked());
}

TEST_F(SettingsViewTest, TheListNeverShowsThisApplication) {
    // The first three entries are different identifiers of this application: the dotted one, the
    // plain lower-case one and the one with a capital first letter. All three must be filtered
    // out, so four entries go in and only Editor comes out.
    const QList<AppChoice> running{
        {QStringLiteral("com.ulvenor.ombry"), QStringLiteral("ULVENOR OMBRY")},
        {QStringLiteral("ulvenor-ombry"), QStringLiteral("ulvenor-ombry")},
        {QStringLiteral("Ulvenor-ombry"), QStringLiteral("Ulvenor-ombry")},
        {QStringLiteral("org.example.Editor"), QStringLiteral("Editor")}};
    const QList<AppChoice> listed = SettingsApplicationsSection::listedApps(running);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().bundleID, "org.example.Editor");
}

TEST_F(SettingsViewTest, PresetTilesFollowTheControllerAndApplyPresets) {
    SettingsView* view = makeView(1);
    auto* appearance = section<SettingsAppearanceSection>(view);
    const QList<OmbryPresetTile*>& tiles = appearance->presetTiles();
    ASSERT_EQ(tiles.size(), static_cast<qsizetype>(allCases<OmbryPreset>().size()));
    // Picks the far side of 0.5 so that the value surely changes, for example 0.2 to 0.9 or 0.5 to
    // 0.1.
    app().setFrostStrength(app().frostStrength() < 0.5 ? 0.9 : 0.1); // by hand
    EXPECT_TRUE(app().presetCustomized());
    for (OmbryPresetTile* tile : tiles) {
        EXPECT_FALSE(tile->isActive());
    }
    tiles.last()->click();
    EXPECT_EQ(app().preset(), tiles.last()->preset());
    EXPECT_TRUE(tiles.last()->isActive());
    // The section holds a single set of backdrop controls, in the full rather than the compact
    // form.
    EXPECT_EQ(view->findChildren<BackdropControls*>().size(), 1);
    EXPECT_FALSE(view->findChild<BackdropControls*>()->isCompact());
}

TEST_F(SettingsViewTest, AllowAccessibilityShowsOnlyInCompatibilityModeWithoutPermission) {
    SettingsView* view = makeView(1);
    auto* appearance = section<SettingsAppearanceSection>(view);
    struct Case {
        bool compatibility;
        bool permission;
        bool shown;
    };
    for (const Case& c :
         {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        app().setCompatibilityMode(c.compatibility);
        app().setHasAccessibility(c.permission);
        // isVisibleTo asks whether the button would be visible if the view were, so the answer
        // does not depend on the view being on screen. Of the three cases only compatibility mode
        // without the permission shows it.
        EXPECT_EQ(appearance->allowAccessibilityButton()->isVisibleTo(view), c.shown)
            << c.compatibility << c.permission;
    }
}

TEST_F(SettingsViewTest, GeneralSwitchesWriteThroughTheController) {
    SettingsView* view = makeView(0);
    auto* general = section<SettingsGeneralSection>(view);
    general->overlayRow()->toggle()->click();
    EXPECT_FALSE(app().isEnabled());
    general->overlayRow()->toggle()->click();
    EXPECT_TRUE(app().isEnabled());

    // Makes the next registration fail. The error text must then travel from the login item
    // through the controller to the label unchanged.
    harness.desktop().loginItem().setRegisterError(QStringLiteral("No autostart folder"));
    general->loginRow()->toggle()->click();
    EXPECT_EQ(app().loginError(), std::optional<QString>(QStringLiteral("No autostart folder")));
    EXPECT_TRUE(general->loginErrorLabel()->isVisibleTo(view));
    EXPECT_EQ(general->loginErrorLabel()->text(), "No autostart folder");
    // The click itself flips the switch, so finding it unchecked shows that it was set back after
    // the failed registration.
    EXPECT_FALSE(general->loginRow()->toggle()->isChecked());

    app().setHotkeyAvailable(false);
    EXPECT_EQ(general->keyChip()->text(), "Shortcut unavailable");
    app().setHotkeyAvailable(true);
    EXPECT_EQ(general->keyChip()->text(), "Ctrl+Alt+Super+F");
}

TEST_F(SettingsViewTest, TheLoginSwitchShowsTheStoredStateAfterEveryAttempt) {
    // Each attempt fails with the same error as the one before, so the
    // controller publishes no change after the first: the switch must still
    // fall back to what is stored.
    struct Case {
        const char* name;
        bool registeredFirst;
        bool turningOn;
    };
    for (const Case& c : {Case{"turning on fails twice", false, true},
                          Case{"turning off fails twice", true, false}}) {
        SCOPED_TRACE(c.name);
        auto& item = harness.desktop().loginItem();
        // The errors of the previous round go first, so that setLaunchAtLogin below can reach the
        // wanted starting state. The login error is cleared after that, and the view is built
        // last, so it opens on a stored state with no error.
        item.setRegisterError(std::nullopt);
        item.setUnregisterError(std::nullopt);
        item.setStatus(c.registeredFirst ? OmbryLoginItemStatus::enabled
                                         : OmbryLoginItemStatus::notRegistered);
        app().setLaunchAtLogin(c.registeredFirst);
        app().setLoginError(std::nullopt);
        SettingsView* view = makeView(0);
        auto* general = section<SettingsGeneralSection>(view);
        OmbrySwitch* toggle = general->loginRow()->toggle();
        ASSERT_EQ(toggle->isChecked(), c.registeredFirst);
        // Only the operation that the click will ask for gets an error: registering when the
        // switch starts off, unregistering when it starts on.
        if (c.turningOn) {
            item.setRegisterError(QStringLiteral("No autostart folder"));
        } else {
            item.setUnregisterError(QStringLiteral("The entry is read-only"));
        }
        // The first attempt brings a new error; the second and third repeat it and so cover the
        // case where nothing is published. As the switch falls back each time, every click asks
        // for the same direction again.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            toggle->click();
            EXPECT_EQ(app().launchAtLogin(), c.registeredFirst) << "attempt " << attempt;
            EXPECT_EQ(toggle->isChecked(), c.registeredFirst) << "attempt " << attempt;
            EXPECT_TRUE(general->loginErrorLabel()->isVisibleTo(view)) << "attempt " << attempt;
        }
        // Drops this round's view before the next one resets the controller, so those changes
        // reach only the view under test.
        widgets.clear();
    }
}

TEST_F(SettingsViewTest, DarkOnALightSystemWashesTheSidebarDark) {
    // The system reports light while the application is set to dark, so a sidebar that followed
    // the system would fail the checks below.
    OmbryAppearancePreferences::setSystemIsDarkProvider([] { return false; });
    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::dark);
    auto manager = std::make_unique<SettingsWindowManager>();
    manager->show(0);
    QApplication::processEvents();
    auto* sidebar = manager->settingsWindow()->findChild<SettingsSidebar*>();
    ASSERT_NE(sidebar, nullptr);
    EXPECT_FALSE(ombryIsLight(sidebar));
    // The wash scales the alpha the palette colour already has instead of replacing it: an opaque
    // surface gives 0.37, and one at 0.5 gives 0.185. The selected row's fill does the same with
    // 0.3.
    QColor wash = OmbryDarkStyle::palette().surface;
    wash.setAlphaF(wash.alphaF() * 0.37);
    EXPECT_EQ(SettingsSidebar::washColor(false), wash);
    QColor fill = OmbryDarkStyle::palette().selected;
    fill.setAlphaF(fill.alphaF() * 0.3);
    EXPECT_EQ(SettingsSidebar::selectedRowFill(false), fill);
    manager.reset();
}

TEST_F(SettingsViewTest, AppearancePickerDescribesAndWritesTheMode) {
    bool systemDark = true;
    // Captures by reference, so flipping systemDark later changes what the provider answers
    // without installing a new one.
    OmbryAppearancePreferences::setSystemIsDarkProvider([&] { return systemDark; });
    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::automatic);
    auto* picker = keep(new OmbryAppearancePicker);
    EXPECT_EQ(picker->descriptionLabel()->text(),
              "Follows the system appearance automatically · Currently Dark");
    systemDark = false;
    // Changing the local variable notifies nobody, so the picker has to be told to read the system
    // appearance again.
    picker->refresh();
    EXPECT_EQ(picker->descriptionLabel()->text(),
              "Follows the system appearance automatically · Currently Light");

    ASSERT_EQ(picker->segments().size(), 3);
    picker->segments().at(2)->click();
    EXPECT_EQ(OmbryAppearancePreferences::shared().mode(), OmbryAppearanceMode::dark);
    EXPECT_TRUE(picker->segments().at(2)->isCurrent());
    EXPECT_FALSE(picker->segments().at(0)->isCurrent());
    EXPECT_EQ(picker->descriptionLabel()->text(),
              "Use Dark for OMBRY, regardless of system settings.");
    // The provider refers to a local variable of this test, so it has to be removed before the
    // function returns.
    OmbryAppearancePreferences::setSystemIsDarkProvider({});
}

TEST_F(SettingsViewTest, LanguagePickerChecksOneEntryAndDescribesTheAutomaticChoice) {
    auto* picker = keep(new OmbryLanguagePicker);
    // Returns the stored keys of all checked entries. Comparing with a one-element list also
    // catches a menu that leaves the previous language checked.
    auto checkedEntries = [picker] {
        QStringList checked;
        for (QAction* action : picker->menu()->actions()) {
            if (action->isChecked()) {
                checked << action->data().toString();
            }
        }
        return checked;
    };
    EXPECT_EQ(checkedEntries(), QStringList{QStringLiteral("en")});
    EXPECT_EQ(picker->descriptionLabel()->text(), "The selected language is applied immediately.");

    struct Case {
        const char* preferred;
        const char* shown;
    };
    // Danish is offered, so it is named in its own language; Finnish is not, so the automatic
    // choice falls back to English.
    for (const Case& c : {Case{"da", "Dansk"}, Case{"fi", "English"}}) {
        const QString preferred = QString::fromLatin1(c.preferred);
        // Captures the string by value because the provider stays installed after this round's
        // variable is gone. In the second round the selection is already automatic, so the
        // description has to follow the new provider even though the selection stays the same.
        OmbryLanguagePreferences::setPreferredLanguagesProvider(
            [preferred] { return QStringList{preferred}; });
        OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::automatic);
        EXPECT_TRUE(picker->descriptionLabel()->text().endsWith(QString::fromUtf8(c.shown)))
            << picker->descriptionLabel()->text().toStdString();
        EXPECT_EQ(checkedEntries(), QStringList{QStringLiteral("auto")});
    }
    OmbryLanguagePreferences::setPreferredLanguagesProvider({});
}

TEST_F(SettingsViewTest, ChoosingArabicRebuildsTheWindowRightToLeftInTheSameSection) {
    auto manager = std::make_unique<SettingsWindowManager>();
    manager->show(1);
    QWidget* window = manager->settingsWindow();
    auto* picker = window->findChild<OmbryLanguagePicker*>();
    ASSERT_NE(picker, nullptr);
    QAction* arabic = nullptr;
    // Looks the entry up by its stored key, which does not depend on the text shown in the menu.
    for (QAction* action : picker->menu()->actions()) {
        if (action->data().toString() == QLatin1String("ar")) {
            arabic = action;
        }
    }
    ASSERT_NE(arabic, nullptr);
    arabic->trigger();
    QApplication::processEvents();
    EXPECT_EQ(OmbryLanguagePreferences::shared().selection(), OmbryLanguage::arabic);
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    // The language change replaces the window's content, so picker and arabic must not be used
    // from here on. The view and the new picker are looked up from the window, which itself stays.
    auto* view = window->findChild<SettingsView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->shownSection(), SettingsView::Section::appearance);
    auto* rebuilt = window->findChild<OmbryLanguagePicker*>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(rebuilt->menuButton()->text(), QString::fromUtf8("العربية"));
    manager.reset();
}

TEST_F(SettingsViewTest, AboutShowsTheBuildVersionOrTheFallback) {
    // An empty version gives the built-in fallback, and any other text is passed through
    // unchanged.
    EXPECT_EQ(SettingsAboutSection::displayVersion(QString()), "0.5.10");
    EXPECT_EQ(SettingsAboutSection::displayVersion(QStringLiteral("1.2.3")), "1.2.3");
    SettingsView* view = makeView(3);
    auto* about = section<SettingsAboutSection>(view);
    EXPECT_TRUE(about->versionLabel()->text().startsWith(QStringLiteral("Version ")));
    EXPECT_TRUE(about->versionLabel()->text().endsWith(QStringLiteral("Linux (X11)")));
    EXPECT_FALSE(SettingsAboutSection::makerAddress().isEmpty());
    EXPECT_TRUE(about->linkLabel()->text().contains(SettingsAboutSection::makerAddress()));
    // This build runs uninstalled: its link opens a README that exists.
    const QUrl link(SettingsAboutSection::makerAddress());
    // A web address is left alone, because only a local file can be checked without a network.
    if (link.isLocalFile()) {
        EXPECT_TRUE(QFileInfo(link.toLocalFile()).isFile()) << link.toString().toStdString();
    }
}

TEST_F(SettingsViewTest, TheMakersLinkOpensSomethingThatExists) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString installed = dir.filePath(QStringLiteral("installed/README.md"));
    const QString source = dir.filePath(QStringLiteral("source/README.md"));
    // The folders have to exist first: QFile creates a missing file but not the directories above
    // it.
    QDir(dir.path()).mkpath(QStringLiteral("installed"));
    QDir(dir.path()).mkpath(QStringLiteral("source"));
    for (const QString& path : {installed, source}) {
        QFile file(path);
        // Opening for writing is enough to create an empty file. The lookup depends on the file
        // being there, not on what it contains.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString missing = dir.filePath(QStringLiteral("missing/README.md"));
    const QString home = QStringLiteral("https://ulvenor.com/ombry");
    // The configured address is a URL while the README candidates are plain paths, so a chosen
    // candidate is expected back in URL form.
    const auto fileUrl = [](const QString& path) { return QUrl::fromLocalFile(path).toString(); };
    struct Case {
        const char* name;
        QString configured;
        QStringList readmes;
        QString expected;
    };
    // The order is: the configured address if it is a web page or an existing file, then the first
    // candidate that exists, then the home page. With the configured file missing and the
    // candidates {missing, source}, the first is passed over and source is returned as a URL. An
    // empty candidate path counts as not existing.
    for (const Case& c : {
             Case{"configured file exists", fileUrl(installed), {source}, fileUrl(installed)},
             Case{"configured web page",
                  QStringLiteral("https://example.org/maker"),
                  {source},
                  QStringLiteral("https://example.org/maker")},
             Case{"configured file missing: installed beside",
                  fileUrl(missing),
                  {installed, source},
                  fileUrl(installed)},
             Case{"nothing installed: the source tree",
                  fileUrl(missing),
                  {missing, source},
                  fileUrl(source)},
             Case{
                 "no README anywhere: the home page", fileUrl(missing), {missing, QString()}, home},
             Case{"nothing configured", QString(), {missing}, home},
         }) {
        EXPECT_EQ(SettingsAboutSection::makerAddressAmong(c.configured, c.readmes, home),
                  c.expected)
            << c.name;
    }
}

} // namespace
