/*
 * Exercises the panel's footer: the language and appearance menus, the texts on its buttons and
 * the request to quit. A menu choice is written to the shared preferences, and the tests call
 * refresh() before they read faces and check marks again. The expected values rest on the
 * fixture's starting point, English and light. Choices the preferences do not know must leave both
 * as they were.
 */
#include "InterfaceFixture.h"

#include "ui/menu/OmbryFooterToolbar.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

class FooterToolbarTest : public InterfaceFixture {
protected:
    OmbryFooterToolbar* make() {
        auto* footer = keep(new OmbryFooterToolbar);
        layOut(footer, 384);
        return footer;
    }

    // Returns the data of the checked actions, not their visible text. Since it gathers each mark,
    // comparing with a list of one also proves that no second entry is checked.
    static QStringList checked(const QMenu* menu) {
        QStringList result;
        for (const QAction* action : menu->actions()) {
            if (action->isChecked()) {
                result << action->data().toString();
            }
        }
        return result;
    }
};

TEST_F(FooterToolbarTest, LanguageFaceShowsTheEffectiveCode) {
    // The face is the part of the code before the hyphen in capitals, so "zh-Hans" becomes "ZH".
    EXPECT_EQ(OmbryFooterToolbar::languageFace("en"), "EN");
    EXPECT_EQ(OmbryFooterToolbar::languageFace("zh-Hans"), "ZH");
    EXPECT_EQ(OmbryFooterToolbar::languageFace("pt"), "PT");

    OmbryFooterToolbar* footer = make();
    EXPECT_EQ(footer->languageButton()->text(), "EN");
    // The globe is a symbol in the footer's tint, not a colour emoji.
    EXPECT_FALSE(footer->languageButton()->icon().isNull());
    EXPECT_EQ(footer->languageButton()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::chinese);
    footer->refresh();
    EXPECT_EQ(footer->languageButton()->text(), "ZH");

    // Automatic on a German system resolves to English.
    OmbryLanguagePreferences::setPreferredLanguagesProvider([] { return QStringList{"de-DE"}; });
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::automatic);
    footer->refresh();
    EXPECT_EQ(footer->languageButton()->text(), "EN");
    // The fixture does not reset the provider; left in place, the German list would reach later
    // tests in the same process.
    OmbryLanguagePreferences::setPreferredLanguagesProvider({});
}

TEST_F(FooterToolbarTest, MenusCheckTheCurrentChoiceAndMoveTheMark) {
    OmbryFooterToolbar* footer = make();
    QMenu* languages = footer->languageMenu();
    // The count is asserted because the entries are then taken by position: 0 is automatic, 2
    // Chinese and 6 French.
    ASSERT_EQ(languages->actions().size(), 12);
    EXPECT_EQ(languages->actions().first()->text(),
              OmbryLanguagePreferences::shared().localized("Automatic (macOS)"));
    EXPECT_EQ(languages->actions().at(2)->text(), "简体中文");
    // Language entries carry codes such as "en" as their data, appearance entries names such as
    // "Light".
    EXPECT_EQ(checked(languages), QStringList{"en"});
    EXPECT_EQ(languages->title(), "Language");

    QMenu* appearances = footer->appearanceMenu();
    ASSERT_EQ(appearances->actions().size(), 3);
    EXPECT_EQ(appearances->actions().at(2)->text(), "Dark");
    EXPECT_EQ(checked(appearances), QStringList{"Light"});
    EXPECT_EQ(appearances->title(), "App appearance");
    EXPECT_EQ(footer->appearanceButton()->text(), "◐⌄");

    // Triggering an entry takes the same path as a user's choice. The preferences must change at
    // once; the marks and the face are read only after refresh().
    languages->actions().at(6)->trigger();
    EXPECT_EQ(OmbryLanguagePreferences::shared().selection(), OmbryLanguage::french);
    appearances->actions().at(2)->trigger();
    EXPECT_EQ(OmbryAppearancePreferences::shared().mode(), OmbryAppearanceMode::dark);
    footer->refresh();
    EXPECT_EQ(checked(footer->languageMenu()), QStringList{"fr"});
    EXPECT_EQ(checked(footer->appearanceMenu()), QStringList{"Dark"});
    EXPECT_EQ(footer->languageButton()->text(), "FR");
}

TEST_F(FooterToolbarTest, UnknownChoicesChangeNothing) {
    OmbryFooterToolbar* footer = make();
    // German is not offered, the empty string names no language, and "dark" differs from the known
    // "Dark" in case. Each must be ignored, not fall back to some default.
    footer->selectLanguage("de");
    footer->selectLanguage("");
    footer->selectAppearance("dark");
    EXPECT_EQ(OmbryLanguagePreferences::shared().selection(), OmbryLanguage::english);
    EXPECT_EQ(OmbryAppearancePreferences::shared().mode(), OmbryAppearanceMode::light);
}

TEST_F(FooterToolbarTest, ShortcutAndQuitStayEnglishWhileSettingsIsTranslated) {
    // The language is set before the footer is made, so its texts are built in French from the
    // start.
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::french);
    OmbryFooterToolbar* footer = make();
    // English (with this desktop's key names) in every language.
    EXPECT_EQ(footer->keyboardButton()->toolTip(), "Ctrl · Alt · Super · F");
    EXPECT_EQ(footer->keyboardButton()->accessibleName(), "Keyboard shortcuts");
    EXPECT_EQ(footer->quitButton()->toolTip(), "Quit OMBRY");
    EXPECT_EQ(footer->settingsButton()->text(),
              OmbryLanguagePreferences::shared().localized("Settings"));
    EXPECT_EQ(footer->settingsButton()->toolTip(), footer->settingsButton()->text());
    EXPECT_EQ(footer->height(), 49);
    // The limit on the maximum width bounds the room a long translation of this button can take.
    EXPECT_LE(footer->settingsButton()->maximumWidth(), 125);
}

TEST_F(FooterToolbarTest, PowerButtonAsksToQuit) {
    OmbryFooterToolbar* footer = make();
    int requests = 0;
    // The button only emits a signal and leaves quitting to whoever is connected. Counting shows
    // that one click asks exactly once.
    QObject::connect(footer, &OmbryFooterToolbar::quitRequested, [&requests] { ++requests; });
    footer->quitButton()->click();
    EXPECT_EQ(requests, 1);
}

} // namespace
