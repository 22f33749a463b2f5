/*
 * Checks the menu panel on a simulated desktop by what its widgets say, how large they are and
 * what a click does. In one direction a test changes the controller, the settings store or the
 * shared language, runs the event loop and then reads the labels and their visibility; in the
 * other it clicks a widget and reads the controller. Reading before that turn of the loop could
 * still see the old rendering. Language and appearance are process-wide, so the fixture resets
 * them around a test. Two tests call static geometry functions alone and build no widget.
 */
#include "InterfaceFixture.h"

#include "platform/sim/SimulatedToolkitWindows.h"
#include "ui/menu/MenuContentView.h"
#include "ui/menu/OmbryBackdropSettingsCard.h"
#include "ui/menu/OmbryFooterToolbar.h"
#include "ui/menu/OmbryLockedWindowCard.h"
#include "ui/menu/OmbryMenuHeader.h"
#include "ui/menu/OmbryMenuMoreOptions.h"
#include "ui/menu/OmbryMenuScrollArea.h"
#include "ui/menu/OmbryMenuWindow.h"
#include "ui/menu/OmbryPermissionCallout.h"
#include "ui/menu/OmbrySettingsProblemLine.h"
#include "ui/menu/OmbrySetupProblemLine.h"
#include "ui/menu/OmbryStatusLine.h"
#include "ui/menu/OmbrySwitch.h"
#include "ui/menu/OmbrySymbolLabel.h"
#include "ui/menu/OmbryWindowSelectionMenu.h"
#include "ui/settings/BackdropControls.h"
#include "ui/settings/TintSwatchButton.h"
#include "values/OmbryBackdropStatus.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace {

// The controller is built but not started in these tests, so they put status, trust and setup
// problems in by hand.
class MenuContentViewTest : public InterfaceFixture {
protected:
    // The view is owned by keep(), so the returned pointer stays valid until tear-down. The height
    // goes to layOut() as given, where 0 would mean the size hint; a small height makes the
    // sections scroll.
    MenuContentView* make(int height = MenuContentView::defaultHeight) {
        auto* view = keep(new MenuContentView);
        layOut(view, MenuContentView::panelWidth, height);
        return view;
    }

    // Lets the view take up the controller's changes (it re-renders on the
    // next turn of the event loop).
    static void settle() { QApplication::processEvents(); }
};

// The expected heights are the visible height less 94, held between 455 and 730. So 600 gives 506,
// 549 lands exactly on 455, and 500 would give 406 but is raised to 455. At the upper end 824 just
// reaches 730 while 823 stays one below it. An unknown screen height gets the full 730.
TEST_F(MenuContentViewTest, PanelHeightLeavesRoomOnTheScreenWithinBounds) {
    const struct {
        std::optional<qreal> visible;
        int height;
    } cases[] = {{900, 730}, {600, 506}, {500, 455}, {549, 455},
                 {824, 730}, {823, 729}, {300, 455}, {std::nullopt, 730}};
    for (const auto& c : cases) {
        // In the trace, -1 marks the case without a known screen height.
        SCOPED_TRACE(c.visible ? *c.visible : -1);
        EXPECT_EQ(MenuContentView::panelHeight(c.visible), c.height);
    }
}

// One view goes through the statuses in turn, so a symbol or text left over from the previous
// status would show as a failure. The height is compared too, since messages of different length
// must not change the size of the line.
TEST_F(MenuContentViewTest, StatusLineShowsMessageWithCheckOnlyWhileTheBackdropWorks) {
    MenuContentView* view = make();
    for (const OmbryBackdropStatus status : allCases<OmbryBackdropStatus>()) {
        SCOPED_TRACE(rawValue(status).toStdString());
        app().setBackdropStatus(status);
        settle();
        const bool working =
            status == OmbryBackdropStatus::active || status == OmbryBackdropStatus::compatibility;
        EXPECT_EQ(view->statusLine()->symbol(), working ? "checkmark.circle" : "info.circle");
        EXPECT_EQ(view->statusLine()->text(),
                  OmbryLanguagePreferences::shared().localized(message(status)));
        EXPECT_EQ(view->statusLine()->height(), 29);
    }
}

// A settings file that cannot be read or saved is said in the panel, with
// its path shown as typed, and the line goes once all is well again.
TEST_F(MenuContentViewTest, SettingsProblemLineShowsWhileTheStoreHasOne) {
    MenuContentView* view = make();
    settle();
    EXPECT_FALSE(view->settingsProblemLine()->isVisibleTo(view));
    // The path holds tags on purpose: a label that detects rich text by itself would swallow them
    // and show a wrong path, which is why the text format is checked as well.
    const QString path = QStringLiteral("/home/u/<b>x</b>/com.ulvenor.ombry.json");
    for (const OmbrySettingsProblem::Kind kind :
         {OmbrySettingsProblem::Kind::unreadable, OmbrySettingsProblem::Kind::notSaved,
          OmbrySettingsProblem::Kind::movedAside}) {
        // The problem is set on the store, not on the view, so this also covers the way from the
        // store through the controller to the panel.
        harness.store().setProblem(OmbrySettingsProblem{kind, path, QStringLiteral("detail")});
        settle();
        EXPECT_TRUE(view->settingsProblemLine()->isVisibleTo(view));
        EXPECT_TRUE(view->settingsProblemLine()->text().contains(path));
        EXPECT_EQ(view->settingsProblemLine()->textLabel()->textFormat(), Qt::PlainText);
    }
    harness.store().setProblem(std::nullopt);
    settle();
    EXPECT_FALSE(view->settingsProblemLine()->isVisibleTo(view));
}

// What keeps the application from seeing the windows is said in the panel
// in the interface's language, with the helper's name and the command as
// typed, and the line goes once it is put right.
TEST_F(MenuContentViewTest, SetupProblemLineSaysWhatToDoInEveryLanguage) {
    using Kind = OmbrySetupProblem::Kind;
    MenuContentView* view = make();
    settle();
    EXPECT_FALSE(view->setupProblemLine()->isVisibleTo(view));
    const QString uuid = QStringLiteral("ombry@ulvenor.com");
    // U+2066 and U+2069 open and close a left-to-right isolate. Without them the command and the
    // identifier inside it could be reordered when they stand in an Arabic or Urdu sentence, so
    // the isolates are part of the expected text.
    const QString command =
        QStringLiteral("\u2066`gnome-extensions enable \u2066ombry@ulvenor.com\u2069`\u2069");
    for (const OmbryLanguage language : allCases<OmbryLanguage>()) {
        if (language == OmbryLanguage::automatic) {
            continue;
        }
        SCOPED_TRACE(rawValue(language).toStdString());
        OmbryLanguagePreferences::shared().setSelection(language);
        for (const Kind kind :
             {Kind::notEnabled, Kind::installedAfterLogin, Kind::notAnswering, Kind::failedToLoad,
              Kind::wrongShellVersion, Kind::notInstalled, Kind::extensionOutdated}) {
            const OmbrySetupProblem problem{kind, uuid, QStringLiteral("<b>no</b> metadata")};
            app().setSetupProblem(problem);
            settle();
            const QString text = view->setupProblemLine()->text();
            SCOPED_TRACE(text.toStdString());
            EXPECT_TRUE(view->setupProblemLine()->isVisibleTo(view));
            EXPECT_EQ(text, OmbrySetupProblemLine::message(problem));
            EXPECT_TRUE(text.contains(uuid));
            // A remaining %@ would mean that a placeholder of the sentence was not filled in.
            EXPECT_FALSE(text.contains(QLatin1String("%@")));
            // Whole at the panel's width: what to do comes at the end.
            EXPECT_EQ(view->setupProblemLine()->textLabel()->text(), text);
            // The English sentence serves as the key of the lookup, so getting it back unchanged
            // means there is no translation. English is left out because there the two may well be
            // equal.
            if (language != OmbryLanguage::english) {
                EXPECT_NE(
                    OmbryLanguagePreferences::shared().localized(OmbrySetupProblem::sentence(kind)),
                    OmbrySetupProblem::sentence(kind))
                    << "untranslated";
            }
            if (kind == Kind::notEnabled || kind == Kind::installedAfterLogin) {
                EXPECT_TRUE(text.contains(command));
            }
            if (kind == Kind::failedToLoad) {
                // The detail reported by the failed load must appear with its tags intact, hence
                // the plain text format.
                EXPECT_TRUE(text.contains(QStringLiteral("<b>no</b> metadata")));
                EXPECT_EQ(view->setupProblemLine()->textLabel()->textFormat(), Qt::PlainText);
            }
        }
    }
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::english);
    app().setSetupProblem(std::nullopt);
    settle();
    EXPECT_FALSE(view->setupProblemLine()->isVisibleTo(view));
}

TEST_F(MenuContentViewTest, LockedWindowLineNamesThePinnedWindow) {
    const qint32 editor = harness.launch("org.example.Editor", "Editor");
    harness.openWindow(editor, {100, 100, 800, 600}, "Notes");
    // Draft is opened after Notes and therefore lies on top of it. The test relies on this order:
    // entry 0 of the reloaded list is expected to be Draft.
    const qint64 draft = harness.openWindow(editor, {140, 120, 700, 500}, "Draft");
    MenuContentView* view = make();
    // The label is fetched once and read again after the selection, so the card has to update this
    // label in place and not replace it.
    QLabel* line = view->lockedWindowCard()->lockedWindowLabel();
    EXPECT_EQ(line->text(), "No focused window selected");

    app().reloadFocusWindows();
    // An assertion that ends the test, because at(0) below needs a filled list.
    ASSERT_GE(app().availableFocusWindows().size(), 2);
    app().selectFocusWindow(app().availableFocusWindows().at(0));
    settle();
    ASSERT_TRUE(app().pinnedWindow());
    EXPECT_EQ(app().pinnedWindow()->id, draft);
    EXPECT_EQ(line->text(), "Editor — Draft");
}

// Without trust exactly one of the two hints shows: the note in the card when compatibility mode
// is off, the callout when it is on. With trust both are hidden. The four rows run on the same
// view, so hiding a hint again is tested along with showing it.
TEST_F(MenuContentViewTest, AccessibilityItemsAndCalloutFollowModeAndTrust) {
    MenuContentView* view = make();
    const struct {
        bool compatibility;
        bool trusted;
        bool note;
        bool callout;
    } cases[] = {{false, false, true, false},
                 {true, false, true, true},
                 {false, true, false, false},
                 {true, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "compatibility " << c.compatibility << " trusted " << c.trusted);
        app().setCompatibilityMode(c.compatibility);
        app().setHasAccessibility(c.trusted);
        settle();
        OmbryLockedWindowCard* card = view->lockedWindowCard();
        // isVisibleTo() asks whether the widget is hidden within the view, so a card that is
        // merely scrolled out of sight still counts as visible.
        EXPECT_EQ(card->accessibilityNote()->isVisibleTo(view), c.note);
        EXPECT_EQ(view->permissionCallout()->isVisibleTo(view), c.callout);
    }
}

// Nothing in the program can grant window positions where a session withholds
// them, so neither the callout nor the note may offer a button that would do
// nothing; the callout says what the user can do instead.
TEST_F(MenuContentViewTest, PositionsCalloutOffersNoButtonThatDoesNothing) {
    // Mode and trust are set before the view is built, so its first rendering already has to show
    // the callout.
    app().setCompatibilityMode(true);
    app().setHasAccessibility(false);
    MenuContentView* view = make();
    settle();
    ASSERT_TRUE(view->permissionCallout()->isVisibleTo(view));
    // The callout is searched for the base class QAbstractButton, which covers push buttons, tool
    // buttons and check boxes alike; the search of the card below is limited to QPushButton.
    EXPECT_TRUE(view->permissionCallout()->findChildren<QAbstractButton*>().isEmpty());
    EXPECT_TRUE(view->lockedWindowCard()->findChildren<QPushButton*>().isEmpty());
    EXPECT_TRUE(view->permissionCallout()->text()->text().contains("X11"));
    EXPECT_FALSE(view->permissionCallout()->title()->text().contains("Accessibility"));
}

// Every control of the compact card is whole in every mode: inside the
// controls, no lower than it asks to be (the third row of swatches in Hybrid),
// and the controls end right below their last section (no empty gap in the
// modes with fewer sections).
TEST_F(MenuContentViewTest, CompactBackdropControlsFitTheirContentInEveryMode) {
    MenuContentView* view = make();
    BackdropControls* controls = view->backdropCard()->controls();
    for (const BackdropMode mode : allCases<BackdropMode>()) {
        SCOPED_TRACE(rawValue(mode).toStdString());
        app().setBackdropMode(mode);
        // The sizes are measured after two turns of the event loop, as the re-rendering in the
        // first may leave layout work for a second.
        settle();
        settle();
        int lowest = 0;
        for (QWidget* widget : controls->findChildren<QWidget*>()) {
            // Hidden widgets, such as controls another mode uses, have no meaningful place here,
            // and a child that is a window of its own is not laid out inside the controls.
            if (!widget->isVisibleTo(controls) || widget->isWindow()) {
                continue;
            }
            // Nested widgets have positions relative to their own parents, so they are mapped to
            // the controls before being compared with their rectangle.
            const QRect area(widget->mapTo(controls, QPoint(0, 0)), widget->size());
            SCOPED_TRACE(widget->metaObject()->className() +
                         (" " + widget->objectName()).toStdString());
            EXPECT_TRUE(controls->rect().contains(area));
            // A layout that is short of room squeezes widgets below their minimum hint; being
            // inside the controls would not reveal that.
            EXPECT_GE(widget->height(), widget->minimumSizeHint().height());
            if (auto* swatch = qobject_cast<TintSwatchButton*>(widget)) {
                EXPECT_EQ(swatch->height(), swatch->diameter());
            }
            lowest = std::max(lowest, area.bottom());
        }
        // QRect::bottom() is the last row inside the rectangle, hence the 1 taken off the height.
        // With controls 200 high the last row is 199: a widget ending there leaves a gap of 0, and
        // one ending at 198 leaves the 1 that is still accepted.
        EXPECT_LE(controls->height() - 1 - lowest, 1);
        // y() and geometry() are relative to the parent, so this comparison relies on the button
        // and the controls sharing one.
        EXPECT_GE(view->backdropCard()->applyButton()->y(), controls->geometry().bottom());
    }
    EXPECT_EQ(view->backdropCard()->feedbackLabel()->height(), 29);
    EXPECT_EQ(view->backdropCard()->applyButton()->text(), "Apply Settings");
}

TEST_F(MenuContentViewTest, ApplyButtonReportsBackUnderIt) {
    MenuContentView* view = make();
    view->backdropCard()->applyButton()->click();
    settle();
    // Without this check two empty strings would compare equal below and the test would pass with
    // no feedback at all.
    ASSERT_FALSE(app().applyFeedback().isEmpty());
    EXPECT_EQ(view->backdropCard()->feedbackLabel()->text(), app().applyFeedback());
}

TEST_F(MenuContentViewTest, ScrollingStopsWhileABackdropSliderIsDragged) {
    // The lowest panel height is used so that the sections overflow and there is something to
    // scroll; the assertion below makes sure of it.
    MenuContentView* view = make(MenuContentView::minimumHeight);
    OmbryMenuScrollArea* scroll = view->scrollArea();
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the sections must be taller than the panel";
    // One wheel step is 120, so -240 scrolls down by two. sendEvent() delivers at once, which lets
    // the bar be read right after the call.
    auto wheel = [&] {
        const QPointF at(100, 100);
        QWheelEvent event(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -240),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &event);
    };

    // The signals are emitted directly in place of a real drag, so what is tested is the view's
    // answer to them.
    emit view->backdropCard()->controls()->sliderDragStarted();
    EXPECT_TRUE(view->isDraggingBackdropSlider());
    wheel();
    EXPECT_EQ(bar->value(), 0);

    emit view->backdropCard()->controls()->sliderDragEnded();
    EXPECT_FALSE(view->isDraggingBackdropSlider());
    // The same event has to scroll now. This shows that the bar stayed at 0 before because of the
    // drag and not because the event had no effect.
    wheel();
    EXPECT_GT(bar->value(), 0);
}

TEST_F(MenuContentViewTest, HeaderSwitchDrivesTheEffect) {
    MenuContentView* view = make();
    OmbrySwitch* toggle = view->header()->enabledSwitch();
    EXPECT_EQ(toggle->accessibleName(), "Focus overlay");
    EXPECT_EQ(toggle->isChecked(), app().isEnabled());
    // The test flips whatever state it finds, so it does not depend on the default. The click
    // reaches the controller without a turn of the event loop, while the way back from controller
    // to switch needs settle().
    const bool before = app().isEnabled();
    toggle->click();
    EXPECT_EQ(app().isEnabled(), !before);
    app().setIsEnabled(before);
    settle();
    EXPECT_EQ(toggle->isChecked(), before);
}

TEST_F(MenuContentViewTest, ArabicRebuildsThePanelRightToLeftWithOptionsClosed) {
    auto* window = keep(new OmbryMenuWindow);
    window->resize(MenuContentView::panelWidth, MenuContentView::defaultHeight);
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(window->content()->layoutDirection(), Qt::LeftToRight);
    // Opened before the change of language, so that finding the options closed later proves the
    // state was not carried over to the new view.
    window->content()->moreOptions()->setExpanded(true, false);
    // A QPointer turns null when the old view is deleted. A plain pointer could by chance equal
    // the address of the new view and make the comparison below fail.
    QPointer<MenuContentView> english = window->content();

    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::arabic);
    QApplication::processEvents();
    ASSERT_NE(window->content(), nullptr);
    EXPECT_NE(window->content(), english.data());
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window->content()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window->content()->header()->layoutDirection(), Qt::RightToLeft);
    EXPECT_FALSE(window->content()->moreOptions()->isExpanded());

    // Going from one right-to-left language to another must keep the direction and not toggle it.
    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::urdu);
    QApplication::processEvents();
    EXPECT_EQ(window->content()->layoutDirection(), Qt::RightToLeft);

    OmbryLanguagePreferences::shared().setSelection(OmbryLanguage::english);
    QApplication::processEvents();
    EXPECT_EQ(window->content()->layoutDirection(), Qt::LeftToRight);
    window->close();
}

TEST_F(MenuContentViewTest, OpeningThePanelReloadsTheWindowsAndPlacesIt) {
    const qint32 editor = harness.launch("org.example.Editor", "Editor");
    harness.openWindow(editor, {100, 100, 800, 600}, "Notes");
    // The window exists on the desktop, but the controller has not listed it yet; open() has to
    // trigger the reload.
    EXPECT_TRUE(app().availableFocusWindows().isEmpty());
    auto* window = keep(new OmbryMenuWindow);
    window->open(std::nullopt);
    QApplication::processEvents();
    EXPECT_EQ(app().availableFocusWindows().size(), 1);
    EXPECT_EQ(window->width(), MenuContentView::panelWidth);
    // The exact height depends on the screen the tests run on, so the bounds are checked and not a
    // number.
    EXPECT_GE(window->height(), MenuContentView::minimumHeight);
    EXPECT_LE(window->height(), MenuContentView::defaultHeight);
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MenuContentViewTest, PanelCutsItsCornersOnlyWithoutACompositorAndAsksForBlur) {
    SimulatedToolkitWindows windows;
    auto* window = keep(new OmbryMenuWindow(&windows));
    int settingsRequests = 0;
    QObject::connect(window, &OmbryMenuWindow::settingsRequested,
                     [&settingsRequests] { ++settingsRequests; });

    // Clear corners would show black without a compositor: they are cut off.
    windows.setCompositorRunning(false);
    window->open(std::nullopt);
    QApplication::processEvents();
    // An empty mask means the window is not shaped at all, and it contains no point either. So
    // this check has to come along with the corner check below, which an unshaped window would
    // also pass.
    EXPECT_FALSE(window->mask().isEmpty());
    EXPECT_FALSE(window->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(window->mask().contains(window->rect().center()));
    EXPECT_EQ(windows.blurRequests(), QList<quintptr>{static_cast<quintptr>(window->winId())});
    window->close();

    // The compositor is switched while the panel is closed; opening it again must drop the old
    // mask and ask for blur a second time, which makes two requests.
    windows.setCompositorRunning(true);
    window->open(std::nullopt);
    QApplication::processEvents();
    EXPECT_TRUE(window->mask().isEmpty());
    EXPECT_EQ(windows.blurRequests().size(), 2);

    // The settings button closes the panel and hands the request on.
    window->content()->footer()->settingsButton()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(settingsRequests, 1);
}

TEST_F(MenuContentViewTest, PanelSitsUnderOrOverTheIconInsideTheScreen) {
    // The gap to the icon and to the screen edge is 6. The first icon ends at 4 + 22 = 26, so the
    // panel starts at 32. Centred under the icon it would start near 1709 and run off the screen,
    // so x is held at 1920 - 384 - 6 = 1530.
    const QRect screen(0, 0, 1920, 1050);
    const QSize size(384, 730);
    // Top-right tray icon: under it, kept inside the screen.
    EXPECT_EQ(OmbryMenuWindow::placement(QRect(1890, 4, 22, 22), screen, size),
              QPoint(1920 - 384 - 6, 32));
    // Bottom tray icon: over it.
    const QPoint over = OmbryMenuWindow::placement(QRect(900, 1030, 22, 20), screen, size);
    // Below this icon there is no room, so the panel ends 6 above its top: 1030 - 6 - 730 = 294.
    EXPECT_EQ(over.y(), 1030 - 6 - 730);
    // The centre of an icon at 900 with width 22 is 910 in whole numbers, and half the panel's
    // width is 192, which gives 718.
    EXPECT_EQ(over.x(), 910 - 192);
    // No position known: top-right of the screen.
    EXPECT_EQ(OmbryMenuWindow::placement(std::nullopt, screen, size), QPoint(1920 - 384 - 6, 6));
}

} // namespace
