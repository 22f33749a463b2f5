// The tray application: the context menu a right click opens, and the panel
// opening by itself once, with a hint, on a desktop without a tray.
#include "InterfaceFixture.h"

#include "app/OmbryTrayApplication.h"
#include "platform/MemorySettingsStore.h"
#include "ui/menu/MenuContentView.h"
#include "ui/menu/OmbryMenuWindow.h"
#include "ui/menu/OmbrySymbolLabel.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

/// The hint's text without the word joiners that keep the command whole.
QString shownHint(const OmbryTrayApplication& tray) {
    return tray.menuWindow()->content()->noTrayHint()->text().remove(QChar(0x2060));
}

class TrayApplicationTest : public InterfaceFixture {
protected:
    // The standard store is shared by the tests, and starting the application can write this key.
    // It is removed before and after each test, because a leftover value would keep the panel
    // closed at the next start.
    void SetUp() override {
        InterfaceFixture::SetUp();
        SettingsStore::standard().removeObject(OmbryTrayApplication::noTrayPanelShownKey);
    }
    void TearDown() override {
        SettingsStore::standard().removeObject(OmbryTrayApplication::noTrayPanelShownKey);
        InterfaceFixture::TearDown();
    }

    // Actions are found by object name, which stays the same when the language changes their text.
    // The result is null when the name does not exist, and the callers use it unchecked.
    static QAction* action(const OmbryTrayApplication& tray, const char* name) {
        return tray.contextMenu()->findChild<QAction*>(QLatin1String(name));
    }
};

TEST_F(TrayApplicationTest, ThePanelOpensByItselfOnlyOnTheFirstStartWithoutATray) {
    struct Case {
        bool tray;
        bool shownBefore;
        bool opens;
    };
    // The four rows cover both flags in full. The panel opens in one of them: no tray, and not
    // shown before.
    for (const Case& c : {Case{true, false, false}, Case{true, true, false},
                          Case{false, false, true}, Case{false, true, false}}) {
        // Each row needs a new store, because the call under test writes to it.
        MemorySettingsStore store;
        if (c.shownBefore) {
            store.setBool(OmbryTrayApplication::noTrayPanelShownKey, true);
        }
        // The call answers and records in one step. Without a tray and with an empty store it
        // returns true and sets the key, so the same call right after returns false. With a tray
        // the key stays unset, which leaves the first opening available for a later start without
        // one.
        EXPECT_EQ(OmbryTrayApplication::opensPanelAtStart(c.tray, store), c.opens)
            << c.tray << c.shownBefore;
        // Once opened, never again.
        EXPECT_FALSE(OmbryTrayApplication::opensPanelAtStart(c.tray, store))
            << c.tray << c.shownBefore;
        EXPECT_EQ(store.boolForKey(OmbryTrayApplication::noTrayPanelShownKey),
                  c.shownBefore || c.opens);
    }
}

TEST_F(TrayApplicationTest, WithoutATrayThePanelSaysHowToOpenItAgain) {
    // The rest depends on the real platform, so it is skipped where a tray exists.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        GTEST_SKIP() << "this platform has a tray";
    }
    {
        // This instance ends with the block, before the second is made. What carries over between
        // the two is the key in the standard store.
        OmbryTrayApplication first([] {});
        QApplication::processEvents();
        EXPECT_TRUE(first.menuWindow()->isVisible());
        OmbrySymbolLabel* hint = first.menuWindow()->content()->noTrayHint();
        EXPECT_FALSE(hint->isHidden());
        EXPECT_TRUE(shownHint(first).contains(MenuContentView::showMenuCommand));
    }
    // The next start stays quiet; the hint is there when the user opens it.
    OmbryTrayApplication second([] {});
    // Pending events are run before the check, so a panel that was only queued to open would be
    // noticed.
    QApplication::processEvents();
    EXPECT_FALSE(second.menuWindow()->isVisible());
    second.showMenu();
    EXPECT_TRUE(second.menuWindow()->isVisible());
    EXPECT_FALSE(second.menuWindow()->content()->noTrayHint()->isHidden());

    // In Arabic the command stays whole, isolated from the sentence's direction.
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::arabic);
    QApplication::processEvents();
    QApplication::processEvents();
    const QString arabic = shownHint(second);
    // The isolate characters must touch the command on both sides. The comparison works on the
    // bare command because shownHint has already taken out the word joiners.
    EXPECT_TRUE(arabic.contains(QChar(0x2066) + MenuContentView::showMenuCommand + QChar(0x2069)))
        << arabic.toStdString();
    EXPECT_FALSE(arabic.startsWith(QStringLiteral("No tray")));
}

TEST_F(TrayApplicationTest, TheContextMenuOpensThePanelSwitchesTheEffectAndQuits) {
    // With the key set beforehand the panel does not open at start, even on a platform without a
    // tray, so its visibility further down depends on the menu action alone.
    SettingsStore::standard().setBool(OmbryTrayApplication::noTrayPanelShownKey, true);
    int quits = 0;
    OmbryTrayApplication tray([&quits] { ++quits; });
    QMenu* menu = tray.contextMenu();
    ASSERT_NE(menu, nullptr);
    // The menu is never popped up. Emitting the signal by hand runs the refresh that a real
    // opening would run.
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* entry : menu->actions()) {
        if (!entry->isSeparator()) {
            texts << entry->text();
        }
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Open Panel"), QStringLiteral("Settings…"),
                                  QStringLiteral("Focus overlay"), QStringLiteral("Quit OMBRY")}));

    QAction* effect = action(tray, "effectSwitch");
    // Triggering the switch flips its state, so the effect has to be on first for the next checks
    // to mean "switched off".
    ASSERT_TRUE(app().isEnabled());
    EXPECT_TRUE(effect->isChecked());
    effect->trigger();
    EXPECT_FALSE(app().isEnabled());
    // Switched elsewhere meanwhile: the menu shows it the next time it opens.
    app().setIsEnabled(true);
    emit menu->aboutToShow();
    EXPECT_TRUE(effect->isChecked());

    EXPECT_FALSE(tray.menuWindow()->isVisible());
    action(tray, "openPanel")->trigger();
    EXPECT_TRUE(tray.menuWindow()->isVisible());
    tray.menuWindow()->close();

    // The callback only counts, so the test can show that opening the panel and switching the
    // effect did not quit.
    EXPECT_EQ(quits, 0);
    action(tray, "quit")->trigger();
    EXPECT_EQ(quits, 1);

    // Texts follow the interface language.
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::spanish);
    emit menu->aboutToShow();
    EXPECT_EQ(action(tray, "openSettings")->text(), QStringLiteral("Ajustes…"));
}

} // namespace
