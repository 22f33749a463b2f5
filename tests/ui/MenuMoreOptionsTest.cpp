/*
 * Drives the collapsible options block of the menu panel with real clicks and reads back what the
 * widget and the controller hold. Tests of the whole block get it from make(), which ties its
 * refresh() to the controller's change signal, so an action on one side can be checked on the
 * other. The chevron test builds the toggle row alone and compares rendered pixels. Language and
 * layout affect the texts, so they are set before the values that depend on them are read.
 */
#include "InterfaceFixture.h"

#include "ui/menu/OmbryMenuMoreOptions.h"
#include "ui/menu/OmbryMenuSessionControl.h"
#include "values/RawValueEnum.h"

#include <QDeadlineTimer>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Sends the press and the release straight to the widget, so both are handled before the function
// returns. The release carries NoButton as its button state because Qt no longer counts the button
// just let go as held.
void clickAt(QWidget* widget, QPoint at) {
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class MenuMoreOptionsTest : public InterfaceFixture {
protected:
    // The widget is the context object of the connection, so the connection ends with the widget
    // and the controller never calls refresh() on a deleted one.
    OmbryMenuMoreOptions* make() {
        auto* options = keep(new OmbryMenuMoreOptions);
        QObject::connect(&app(), &OmbryController::objectDidChange, options,
                         &OmbryMenuMoreOptions::refresh);
        layOut(options, 344);
        return options;
    }
};

TEST_F(MenuMoreOptionsTest, RowOpensAndClosesTheDetails) {
    OmbryMenuMoreOptions* options = make();
    OmbryMoreOptionsToggle* row = options->toggleRow();
    EXPECT_FALSE(options->isExpanded());
    // isVisibleTo() tells whether the details would show if the block itself were shown, so the
    // answer does not depend on a visible window.
    EXPECT_FALSE(options->details()->isVisibleTo(options));
    EXPECT_GE(row->height(), 42);
    EXPECT_EQ(row->accessibleDescription(), "Show advanced controls");
    // Taken while closed, as the base for the growth check after opening.
    const int closedHeight = options->sizeHint().height();

    // A click anywhere in the row, also far from the chevron.
    clickAt(row, QPoint(row->width() - 5, 10));
    EXPECT_TRUE(options->isExpanded());
    EXPECT_EQ(row->accessibleDescription(), "Hide advanced controls");
    // The chevron's turn needs running events to reach 1, so the loop pumps them. If it gets
    // stuck, the deadline ends the loop after five seconds and the check below fails instead of
    // hanging.
    const QDeadlineTimer deadline(5000);
    while (row->turn() < 1 && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(row->turn(), 1);
    EXPECT_TRUE(options->details()->isVisibleTo(options));
    EXPECT_GT(options->sizeHint().height(), closedHeight);

    // With false as the second argument the turn must be back at 0 at once, so no events are
    // pumped before the checks.
    options->setExpanded(false, false);
    EXPECT_EQ(row->accessibleDescription(), "Show advanced controls");
    EXPECT_FALSE(options->details()->isVisibleTo(options));
    EXPECT_EQ(row->turn(), 0);
}

TEST_F(MenuMoreOptionsTest, SessionRowOffersPauseWhileRunningAndResumesWithoutRestart) {
    OmbryMenuMoreOptions* options = make();
    options->setExpanded(true, false);
    OmbryMenuSessionControl* session = options->sessionControl();
    ASSERT_EQ(session->lengthButtons().size(), 2);
    EXPECT_EQ(session->lengthButtons()[0]->text(), "25 min");
    EXPECT_EQ(session->lengthButtons()[1]->text(), "50 min");
    EXPECT_FALSE(session->offersPause());
    EXPECT_EQ(session->pauseResumeButton()->toolTip(), "Resume focus session");
    EXPECT_EQ(session->resetButton()->toolTip(), "Reset focus session");

    // No refresh() is called by the test from here on: the button's tooltip and symbol must follow
    // the session by themselves.
    session->lengthButtons()[0]->click();
    EXPECT_TRUE(app().sessionIsRunning());
    EXPECT_EQ(app().sessionDuration(), 25);
    EXPECT_TRUE(session->offersPause());
    EXPECT_EQ(session->pauseResumeButton()->toolTip(), "Pause focus session");
    EXPECT_EQ(session->pauseResumeButton()->property("ombrySymbol").toString(), "pause.fill");

    harness.advance(61);
    // The duration counts minutes and the remainder seconds, so a full session is 25 * 60 = 1500
    // and anything lower shows that time has run.
    const qint64 remaining = app().sessionRemaining();
    EXPECT_LT(remaining, 25 * 60);
    EXPECT_EQ(session->clock()->text(), app().sessionTimeLabel());

    session->pauseResumeButton()->click();
    EXPECT_FALSE(app().sessionIsRunning());
    EXPECT_EQ(session->pauseResumeButton()->property("ombrySymbol").toString(), "play.fill");

    // No time is advanced between pausing and resuming, so the remainder must match exactly; a
    // restart would bring it back to 1500.
    session->pauseResumeButton()->click();
    EXPECT_TRUE(app().sessionIsRunning());
    EXPECT_EQ(app().sessionRemaining(), remaining) << "play resumes rather than restarting";

    // Choosing another length while a session runs replaces its duration rather than being
    // refused.
    session->lengthButtons()[1]->click();
    EXPECT_EQ(app().sessionDuration(), 50);
    session->resetButton()->click();
    EXPECT_FALSE(app().sessionIsRunning());
}

TEST_F(MenuMoreOptionsTest, ExcludeButtonNamesTheCurrentAppAndTogglesIt) {
    OmbryMenuMoreOptions* options = make();
    options->setExpanded(true, false);
    QPushButton* exclude = options->excludeButton();
    // Until the harness is started there is no application to name, so the button shows the
    // general wording and cannot be pressed.
    EXPECT_EQ(exclude->text(), "Ignore Current app");
    EXPECT_FALSE(exclude->isEnabled());

    const qint32 editor = harness.launch("org.example.Editor", "Editor");
    harness.openWindow(editor, {100, 100, 800, 600}, "Notes");
    harness.start();
    ASSERT_EQ(app().currentAppName(), "Editor");
    options->refresh();
    EXPECT_EQ(exclude->text(), "Ignore Editor");
    EXPECT_TRUE(exclude->isEnabled());

    // The list holds the application's identifier while the label shows its name. The same button
    // adds and removes the entry, and its wording gives the next action, not the present state.
    exclude->click();
    EXPECT_TRUE(app().ignoredApps().contains("org.example.Editor"));
    EXPECT_EQ(exclude->text(), "Include Editor");
    exclude->click();
    EXPECT_FALSE(app().ignoredApps().contains("org.example.Editor"));
    EXPECT_EQ(exclude->text(), "Ignore Editor");
}

// The reminder sets only the keys in the fixed-width font, keeps them
// whole and wraps the description inside the card, in every language.
TEST_F(MenuMoreOptionsTest, ShortcutReminderSetsOnlyTheKeysInMonospaceAndWraps) {
    for (const OmbryLanguage language :
         {OmbryLanguage::english, OmbryLanguage::spanish, OmbryLanguage::arabic}) {
        SCOPED_TRACE(rawValue(language).toStdString());
        OmbryLanguagePreferences::shared().setSelection(language);
        OmbryMenuMoreOptions* options = make();
        options->setExpanded(true, false);
        // make() laid the block out while it was closed. The reminder's width and height are
        // checked below, so the layout is repeated with the details open.
        layOut(options, 344);
        QLabel* reminder = options->shortcutReminder();
        const QString line =
            OmbryLanguagePreferences::shared().localized("⌃ ⌥ ⌘ F  ·  Toggle focus");
        // In English the keys take seven characters, so the separator is found at index 7. A
        // missing separator gives -1, and left(-1) would return the whole line as keys, hence the
        // assertion.
        const qsizetype separator = line.indexOf("  ·  ");
        ASSERT_GT(separator, 0);
        // The label's rich text is parsed again so that its plain text and the font of each run
        // can be read. The default font is the label's, so runs without a font of their own
        // resolve as they do there.
        QTextDocument document;
        document.setDefaultFont(reminder->font());
        document.setHtml(reminder->text());
        QString shown = document.toPlainText();
        // Right-to-left marks and directional isolates are invisible and not part of the localized
        // line, so they are dropped before comparing.
        shown.remove(QRegularExpression(QStringLiteral("[\\x{200F}\\x{2066}-\\x{2069}]")));
        EXPECT_EQ(shown, line);
        // Every fragment of the keys is fixed-width, none of the description.
        const QString keys = line.left(separator);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // QFontInfo describes the font that was really matched, not the one asked for, so
                // a fixed-width request that fell back to a proportional font is noticed.
                const bool fixed = QFontInfo(fragment.charFormat().font()).fixedPitch();
                const bool isKeys = keys.contains(fragment.text()
                                                      .remove(QChar(0x2066))
                                                      .remove(QChar(0x2069))
                                                      .remove(QChar(0x200F))
                                                      .trimmed());
                // Every string contains the empty string, so a blank run would count as keys
                // whatever its font; it is skipped.
                if (!fragment.text().trimmed().isEmpty()) {
                    EXPECT_EQ(fixed, isKeys) << fragment.text().toStdString();
                }
            }
        }
        EXPECT_TRUE(reminder->wordWrap());
        // It stays inside the card: as wide as the details at most, and tall
        // enough for its lines.
        EXPECT_LE(reminder->width(), options->details()->width());
        EXPECT_GE(reminder->height(), reminder->heightForWidth(reminder->width()));
        widgets.clear();
    }
}

// Closed, the chevron points along the reading direction: to the right in
// English, to the left (mirrored) in Arabic.
TEST_F(MenuMoreOptionsTest, ChevronIsMirroredRightToLeft) {
    // Index 0 holds the left-to-right picture, index 1 the right-to-left one.
    QImage pictures[2];
    for (const bool rtl : {false, true}) {
        auto* row = keep(new OmbryMoreOptionsToggle);
        row->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        layOut(row, 300, 42);
        const QImage picture = render(row);
        // The chevron's 11-point square at the leading edge.
        const int dpr = static_cast<int>(picture.devicePixelRatio());
        // The row is 42 high, so its middle is 21 and the crop runs from 15 to 27. In a row 300
        // wide the right-to-left crop starts at 289. The picture is in device pixels, so at a
        // ratio of 2 that becomes 578.
        const QRect square((rtl ? row->width() - 11 : 0) * dpr, (21 - 6) * dpr, 11 * dpr, 12 * dpr);
        pictures[rtl ? 1 : 0] = picture.copy(square);
    }
    // Flipped horizontally only; this is what the right-to-left crop should look like.
    const QImage mirrored = pictures[0].mirrored(true, false);
    int same = 0;
    int unmirroredSame = 0;
    int inked = 0;
    for (int y = 0; y < mirrored.height(); ++y) {
        for (int x = 0; x < mirrored.width(); ++x) {
            // The ink is dark on the light appearance's background.
            const bool left = qGray(pictures[0].pixel(x, y)) < 170;
            const bool right = qGray(pictures[1].pixel(x, y)) < 170;
            const bool leftMirrored = qGray(mirrored.pixel(x, y)) < 170;
            inked += right ? 1 : 0;
            same += right == leftMirrored ? 1 : 0;
            unmirroredSame += right == left ? 1 : 0;
        }
    }
    // Two blank crops would agree at every pixel, so some ink must be there before the comparison
    // means anything.
    ASSERT_GT(inked, 5);
    // A chevron that was not mirrored would match the plain left-to-right crop better than the
    // flipped one.
    EXPECT_GT(same, unmirroredSame);
    // At a ratio of 1 the crop has 11 * 12 = 132 pixels and 118 must agree, which leaves 14 for
    // differences in edge smoothing.
    EXPECT_GE(same, mirrored.width() * mirrored.height() * 9 / 10);
}

} // namespace
