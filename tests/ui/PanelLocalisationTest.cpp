// The panel as people see it in every interface language and both
// appearances: composed texts translated, script fonts, right-to-left lines,
// local digits, themed pop-ups with one check mark, and the windows the panel
// opens (colour chooser, shortcut).
#include "InterfaceFixture.h"

#include "ui/menu/MenuContentView.h"
#include "ui/menu/OmbryBackdropSettingsCard.h"
#include "ui/menu/OmbryFooterToolbar.h"
#include "ui/menu/OmbryLockedWindowCard.h"
#include "ui/menu/OmbryMenuMoreOptions.h"
#include "ui/menu/OmbryMenuSessionControl.h"
#include "ui/menu/OmbryShortcutWindow.h"
#include "ui/menu/OmbryStatusLine.h"
#include "ui/menu/OmbrySymbolLabel.h"
#include "ui/menu/OmbryWindowSelectionMenu.h"
#include "ui/settings/OmbryColorChooser.h"
#include "ui/settings/TintSwatchButton.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTextDirection.h"
#include "values/OmbryColor.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// English is left out because several tests below expect the shown text to differ from the English
// source text, which English itself could not meet.
const OmbryLanguage kTranslated[] = {OmbryLanguage::chinese,    OmbryLanguage::hindi,
                                     OmbryLanguage::spanish,    OmbryLanguage::arabic,
                                     OmbryLanguage::french,     OmbryLanguage::bengali,
                                     OmbryLanguage::portuguese, OmbryLanguage::indonesian,
                                     OmbryLanguage::urdu,       OmbryLanguage::danish};

class PanelLocalisationTest : public InterfaceFixture {
protected:
    // The base set-up comes first because the harness and the controller are used right after it.
    // The windows are reloaded before one is selected, since first() needs a list that is not
    // empty.
    void SetUp() override {
        InterfaceFixture::SetUp();
        const qint32 editor = harness.launch("org.example.Editor", "Editor");
        harness.openWindow(editor, {100, 100, 800, 600}, "Quarterly report.md");
        app().reloadFocusWindows();
        app().selectFocusWindow(app().availableFocusWindows().first());
    }

    // The choice is held by a shared object, so it outlasts the widgets of a round and applies
    // until another is set. Running the pending events lets queued reactions finish before a test
    // builds or reads anything.
    static void choose(OmbryLanguage language) {
        OmbryLanguagePreferences::shared().setSelection(language);
        QApplication::processEvents();
    }

    MenuContentView* make() {
        auto* view = keep(new MenuContentView);
        layOut(view, MenuContentView::panelWidth, MenuContentView::defaultHeight);
        return view;
    }

    static int checkedCount(const QMenu* menu) {
        int count = 0;
        for (const QAction* action : menu->actions()) {
            count += action->isChecked() ? 1 : 0;
        }
        return count;
    }

    // qGray() weighs the channels 11, 16 and 5 out of 32, giving 0 for black to 255 for white. For
    // example, QColor(33, 40, 51) gives 1258 / 32 = 39.
    static int luminance(const QColor& color) { return qGray(color.rgb()); }
};

// The feedback names the locked application inside a translated sentence;
// composing it first and translating afterwards could never match.
TEST_F(PanelLocalisationTest, ApplyFeedbackIsTranslatedAroundTheApplicationName) {
    app().applySettings();
    ASSERT_EQ(app().applyFeedback(), "Settings saved — focus stays locked on Editor.");
    // The sentence and the name are kept apart, so the sentence can be looked up with its
    // placeholder and the name put in afterwards.
    EXPECT_EQ(app().applyFeedbackKey(), "Settings saved — focus stays locked on %@.");
    EXPECT_EQ(app().applyFeedbackArgument(), "Editor");
    for (const OmbryLanguage language : kTranslated) {
        SCOPED_TRACE(rawValue(language).toStdString());
        choose(language);
        MenuContentView* view = make();
        const QString shown = view->backdropCard()->feedbackLabel()->text();
        // Together the three checks say that the name survived, the sentence was translated and
        // the placeholder was filled. An untranslated sentence would pass the first and the last
        // alone.
        EXPECT_TRUE(shown.contains("Editor"));
        EXPECT_FALSE(shown.contains("Settings saved"));
        EXPECT_FALSE(shown.contains("%@"));
        widgets.clear();
    }
    // A name that looks like a placeholder stays as it is.
    app().setApplyFeedback(QStringLiteral("Settings saved — focus stays locked on %@."),
                           QStringLiteral("100%@Work"));
    choose(OmbryLanguage::english);
    // The placeholder is replaced once. A second pass over the result would find the %@ inside the
    // name and change it.
    EXPECT_EQ(OmbryBackdropSettingsCard::feedbackText(app()),
              "Settings saved — focus stays locked on 100%@Work.");
    app().setApplyFeedback(QStringLiteral("Settings saved. Select another app window to preview."));
    choose(OmbryLanguage::french);
    // A message without an argument must be translated too, so the French text has to differ from
    // the stored English one.
    EXPECT_NE(OmbryBackdropSettingsCard::feedbackText(app()), app().applyFeedback());
}

TEST_F(PanelLocalisationTest, FontsFollowTheScriptAndNeverSpaceJoiningLetters) {
    // The joins column marks scripts whose letters connect within a word. A null family means that
    // no particular font is expected for that code.
    const struct {
        const char* code;
        const char* family; // wanted first family where it is installed
        bool joins;
    } cases[] = {{"ar", "Noto Naskh Arabic", true},
                 {"ur", "Noto Naskh Arabic", true},
                 {"hi", "Noto Sans Devanagari", true},
                 {"bn", "Noto Sans Bengali", true},
                 {"zh-Hans", nullptr, false},
                 {"fr", nullptr, false},
                 {"en", nullptr, false}};
    // Font checks apply only to families found on the machine, so the test also runs where the
    // script fonts are absent; the spacing checks run in any case.
    const QStringList installed = QFontDatabase::families();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(ombryScriptJoins(code), c.joins);
        // Asks for a spacing of 1.6 for every code. Arabic must come back with 0, since gaps would
        // tear its joined letters apart, while French keeps a spacing.
        const QFont eyebrow =
            ombryFontFor(code, 10, QFont::DemiBold, OmbryFontDesign::rounded, 1.6);
        EXPECT_EQ(eyebrow.letterSpacing() != 0, !c.joins);
        if (c.family != nullptr && installed.contains(QString::fromLatin1(c.family))) {
            EXPECT_TRUE(ombryScriptFamilies(code).contains(QString::fromLatin1(c.family)));
            EXPECT_TRUE(eyebrow.families().contains(QString::fromLatin1(c.family)));
            // The monospaced reminder keeps Arabic joined: the script font
            // draws the letters there too.
            const QFont mono =
                ombryFontFor(code, 10, QFont::Normal, OmbryFontDesign::monospaced, 0);
            EXPECT_TRUE(mono.families().contains(QString::fromLatin1(c.family)));
        }
    }
    EXPECT_TRUE(ombryScriptFamilies("en").isEmpty());
    // Qt tries the families in order, so the script font has to come first; a general font ahead
    // of it that also has Arabic letters would draw them instead.
    if (installed.contains("Noto Naskh Arabic")) {
        EXPECT_EQ(
            ombryFontFor("ur", 11, QFont::Normal, OmbryFontDesign::standard, 0).families().first(),
            "Noto Naskh Arabic");
    }
}

// Every status message fits its two lines whole in every language: lines are
// counted with the fonts that really draw them.
TEST_F(PanelLocalisationTest, StatusLineKeepsEveryWordInEveryLanguage) {
    for (const OmbryLanguage language : kTranslated) {
        SCOPED_TRACE(rawValue(language).toStdString());
        choose(language);
        MenuContentView* view = make();
        OmbryStatusLine* line = view->statusLine();
        EXPECT_GE(line->height(), 29);
        for (const OmbryBackdropStatus status : allCases<OmbryBackdropStatus>()) {
            SCOPED_TRACE(rawValue(status).toStdString());
            // One view serves all the statuses of a language, so after each change its line must
            // have room for the new text without being built again.
            app().setBackdropStatus(status);
            view->refresh();
            const QLabel* text = line->textLabel();
            EXPECT_EQ(text->text(), line->text()); // nothing cut off
            // Counted at the label's actual width and font, since the same sentence can need a
            // different number of lines in another script.
            EXPECT_LE(ombryWrappedLineCount(text->text(), text->font(), text->width()), 2);
            // One pixel of slack is allowed between the height the text asks for and the height of
            // the line.
            EXPECT_LE(text->heightForWidth(text->width()), line->height() + 1);
        }
        widgets.clear();
    }
}

// Lines that start with Latin text sit on the right in a right-to-left
// interface; the clock uses the digits of the numbers around it.
TEST_F(PanelLocalisationTest, RightToLeftLinesAndLocalDigits) {
    // The side is the physical edge expected for the three labels. A null clock means that the
    // exact text is not compared for that language; its digits are still checked further down.
    const struct {
        OmbryLanguage language;
        Qt::Alignment side;
        const char* clock;
    } cases[] = {{OmbryLanguage::arabic, Qt::AlignRight, "٢٥:٠٠"},
                 {OmbryLanguage::urdu, Qt::AlignRight, nullptr},
                 {OmbryLanguage::english, Qt::AlignLeft, "25:00"},
                 {OmbryLanguage::hindi, Qt::AlignLeft, nullptr}};
    // Produces the feedback message, so that the feedback label has a line whose alignment can be
    // checked.
    app().applySettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.language).toStdString());
        choose(c.language);
        MenuContentView* view = make();
        // The reminder and the session clock belong to the extra options, so these are opened
        // without animation before the refresh.
        view->moreOptions()->setExpanded(true, false);
        view->refresh();
        for (const QLabel* label :
             {view->lockedWindowCard()->lockedWindowLabel(), view->backdropCard()->feedbackLabel(),
              view->moreOptions()->shortcutReminder()}) {
            SCOPED_TRACE(label->text().toStdString());
            // The alignment also carries vertical and absolute flags, so it is masked down to left
            // and right before comparing.
            EXPECT_EQ(label->alignment() & (Qt::AlignLeft | Qt::AlignRight), c.side);
            // Without AlignAbsolute, Qt swaps left and right in a right-to-left layout, and a
            // label set to AlignRight would end up on the left.
            EXPECT_TRUE(label->alignment().testFlag(Qt::AlignAbsolute));
        }
        const QString clock = view->moreOptions()->sessionControl()->clock()->text();
        if (c.clock != nullptr) {
            EXPECT_EQ(clock, QString::fromUtf8(c.clock));
        }
        // The clock's digits are those of the session buttons' numbers.
        EXPECT_EQ(ombryLocalDigits("25"),
                  OmbryLanguagePreferences::shared().formattedCount("%lld", 25));
        widgets.clear();
    }
}

// Every pop-up of the panel takes the interface appearance and marks the one
// current entry, without an indicator beside the others.
TEST_F(PanelLocalisationTest, PopUpMenusFollowTheAppearanceWithOneCheckMark) {
    for (const OmbryAppearanceMode mode : {OmbryAppearanceMode::light, OmbryAppearanceMode::dark}) {
        SCOPED_TRACE(rawValue(mode).toStdString());
        // Set before the view is made, so the panel and its menus are built under the appearance
        // being checked.
        OmbryAppearancePreferences::shared().setMode(mode);
        MenuContentView* view = make();
        view->refresh();
        OmbryFooterToolbar* footer = view->footer();
        QMenu* window = view->lockedWindowCard()->windowMenu()->entries();
        for (QMenu* menu : {footer->languageMenu(), footer->appearanceMenu(), window}) {
            SCOPED_TRACE(menu->title().toStdString());
            // The window menu has its one mark because the set-up selected a window.
            EXPECT_EQ(checkedCount(menu), 1);
            EXPECT_TRUE(menu->styleSheet().contains("indicator:unchecked { image: none; }"));
            // The menu is never popped up here, so its style sheet has to be applied and its size
            // worked out by hand before it is grabbed.
            menu->ensurePolished();
            menu->adjustSize();
            const QImage image = menu->grab().toImage();
            // Samples a point six pixels in from the right edge at half height, to read the menu's
            // background. A middling grey from 90 to 200 fails in both appearances, so an unthemed
            // menu does not slip through easily.
            const int shade = luminance(image.pixelColor(image.width() - 6, image.height() / 2));
            if (mode == OmbryAppearanceMode::dark) {
                EXPECT_LT(shade, 90);
            } else {
                EXPECT_GT(shade, 200);
            }
        }
        widgets.clear();
    }
}

TEST_F(PanelLocalisationTest, ColourChooserSpeaksTheInterfaceLanguage) {
    for (const OmbryLanguage language : kTranslated) {
        SCOPED_TRACE(rawValue(language).toStdString());
        choose(language);
        // Created anew for each language after choose(), so the texts compared below are those of
        // the language in force.
        auto* chooser = keep(new OmbryColorChooser(true));
        EXPECT_NE(chooser->windowTitle(), "Custom color");
        EXPECT_NE(chooser->chooseButton()->text(), "Choose");
        EXPECT_NE(chooser->cancelButton()->text(), "Cancel");
        EXPECT_NE(chooser->hint()->text(), "Enter a color as #RRGGBB.");
    }
}

TEST_F(PanelLocalisationTest, ColourChooserTakesHexCodes) {
    // The argument tells whether the light appearance is used; with false the window background
    // must be dark.
    auto* chooser = keep(new OmbryColorChooser(false));
    EXPECT_LT(luminance(chooser->palette().color(QPalette::Window)), 90);
    QColor chosen;
    QObject::connect(chooser, &OmbryColorChooser::colorSelected,
                     [&](const QColor& color) { chosen = color; });
    // The alpha of 100 is dropped: 10, 20 and 30 become 0A, 14 and 1E, and the colour reads back
    // fully opaque.
    chooser->setCurrentColor(QColor(10, 20, 30, 100));
    EXPECT_EQ(chooser->hexField()->text(), "#0A141E");
    EXPECT_EQ(chooser->currentColor().alpha(), 255);

    // Six digits are needed, in either case, with or without # and with spaces around them. Five
    // or seven digits, a colour name and an empty field are refused.
    const struct {
        const char* typed;
        bool valid;
    } cases[] = {{"#12ab34", true},   {"12AB34", true}, {" #12ab34 ", true}, {"#12ab3", false},
                 {"#12ab345", false}, {"blue", false},  {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(OmbryColorChooser::parseHex(c.typed).isValid(), c.valid);
        chooser->hexField()->setText(c.typed);
        // setText() does not emit textEdited(), which Qt reserves for changes by the user, so the
        // signal is emitted by hand to set off the validation.
        emit chooser->hexField()->textEdited(c.typed);
        EXPECT_EQ(chooser->chooseButton()->isEnabled(), c.valid);
        // The hint and the button are opposites: the hint shows exactly when the typed code cannot
        // be chosen.
        EXPECT_EQ(chooser->hint()->isVisibleTo(chooser), !c.valid);
    }
    // The last case left the field empty and the button disabled, and click() does nothing on a
    // disabled button, so a valid code is entered again first.
    chooser->hexField()->setText("#12ab34");
    emit chooser->hexField()->textEdited("#12ab34");
    chooser->chooseButton()->click();
    EXPECT_EQ(chosen, QColor(0x12, 0xab, 0x34));
}

TEST_F(PanelLocalisationTest, ShortcutWindowSaysWhetherTheShortcutIsRegistered) {
    for (const bool registered : {true, false}) {
        SCOPED_TRACE(registered);
        auto* window = keep(new OmbryShortcutWindow(registered, true));
        // The key names are the same whether or not the shortcut is registered, and further down
        // in Spanish too.
        EXPECT_EQ(window->keys()->text(), "Ctrl+Alt+Super+F");
        EXPECT_EQ(window->advice()->isVisibleTo(window), !registered);
        EXPECT_EQ(window->status()->text(),
                  registered ? "Registered — works in every application." : "Shortcut unavailable");
        // The advice is filled in even while it is hidden, so its text can be checked in both
        // rounds.
        EXPECT_TRUE(window->advice()->text().contains("ulvenor-ombry toggle"));
    }
    choose(OmbryLanguage::spanish);
    auto* spanish = keep(new OmbryShortcutWindow(false, false));
    EXPECT_EQ(spanish->keys()->text(), "Ctrl+Alt+Super+F");
    EXPECT_EQ(spanish->status()->text(), "Atajo no disponible");
    EXPECT_TRUE(spanish->advice()->text().startsWith("Otra aplicación"));
    EXPECT_LT(luminance(spanish->palette().color(QPalette::Window)), 90);

    // The footer's keyboard button opens it, reading the controller.
    app().setHotkeyAvailable(false);
    auto* footer = keep(new OmbryFooterToolbar);
    footer->keyboardButton()->click();
    OmbryShortcutWindow* shown = nullptr;
    // The click returns no window, so it is looked up among the top-level widgets. The shortcut
    // windows made earlier in this test pass the cast as well, and the visibility check narrows
    // the search to one that is on screen.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<OmbryShortcutWindow*>(top);
            candidate && top->isVisible()) {
            shown = candidate;
        }
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->advice()->isVisibleTo(shown));
    // Closed here because the footer opened it and it was not handed to keep(); events queued by
    // closing are then run before the test ends.
    shown->close();
    QApplication::processEvents();
}

// Near-black tints keep a visible rim on the dark card.
TEST_F(PanelLocalisationTest, DarkSwatchesKeepAVisibleRim) {
    OmbryAppearancePreferences::shared().setMode(OmbryAppearanceMode::dark);
    // Starts out empty, so if no preset has this code the assertion stops the test before a swatch
    // is built from it.
    TintPreset graphite{};
    for (const TintPreset& preset : OmbryColor::presets()) {
        if (preset.hex == "#212020") {
            graphite = preset;
        }
    }
    ASSERT_EQ(graphite.hex, "#212020");
    auto* swatch = keep(new TintSwatchButton(graphite, 22));
    swatch->resize(22, 22);
    // Drawn over the dark card's colour, without a background of its own.
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(QColor(33, 40, 51));
    swatch->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QPoint centre = image.rect().center();
    // Takes the brightest of the top three pixels in the middle column, so the rim is found even
    // if it is thin or drawn slightly inside the edge.
    int brightestEdge = 0;
    for (int y = 0; y <= 2; ++y) {
        brightestEdge = std::max(brightestEdge, luminance(image.pixelColor(centre.x(), y)));
    }
    // The colour #212020 has a grey value of 32, so with that at the centre the rim must be
    // brighter than 92.
    EXPECT_GT(brightestEdge, luminance(image.pixelColor(centre)) + 60);
}

} // namespace
