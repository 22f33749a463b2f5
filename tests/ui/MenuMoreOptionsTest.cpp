#include "InterfaceFixture.h"

#include "ui/menu/OmbryMenuMoreOptions.h"
#include "ui/menu/OmbryMenuSessionControl.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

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
    EXPECT_FALSE(options->details()->isVisibleTo(options));
    EXPECT_GE(row->height(), 42);
    EXPECT_EQ(row->accessibleDescription(), "Show advanced controls");
    const int closedHeight = options->sizeHint().height();

    // A click anywhere in the row, also far from the chevron.
    clickAt(row, QPoint(row->width() - 5, 10));
    EXPECT_TRUE(options->isExpanded());
    EXPECT_EQ(row->accessibleDescription(), "Hide advanced controls");
    const QDeadlineTimer deadline(5000);
    while (row->turn() < 1 && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(row->turn(), 1);
    EXPECT_TRUE(options->details()->isVisibleTo(options));
    EXPECT_GT(options->sizeHint().height(), closedHeight);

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

    session->lengthButtons()[0]->click();
    EXPECT_TRUE(app().sessionIsRunning());
    EXPECT_EQ(app().sessionDuration(), 25);
    EXPECT_TRUE(session->offersPause());
    EXPECT_EQ(session->pauseResumeButton()->toolTip(), "Pause focus session");
    EXPECT_EQ(session->pauseResumeButton()->property("ombrySymbol").toString(), "pause.fill");

    harness.advance(61);
    const qint64 remaining = app().sessionRemaining();
    EXPECT_LT(remaining, 25 * 60);
    EXPECT_EQ(session->clock()->text(), app().sessionTimeLabel());

    session->pauseResumeButton()->click();
    EXPECT_FALSE(app().sessionIsRunning());
    EXPECT_EQ(session->pauseResumeButton()->property("ombrySymbol").toString(), "play.fill");

    session->pauseResumeButton()->click();
    EXPECT_TRUE(app().sessionIsRunning());
    EXPECT_EQ(app().sessionRemaining(), remaining) << "play resumes rather than restarting";

    session->lengthButtons()[1]->click();
    EXPECT_EQ(app().sessionDuration(), 50);
    session->resetButton()->click();
    EXPECT_FALSE(app().sessionIsRunning());
}

TEST_F(MenuMoreOptionsTest, ExcludeButtonNamesTheCurrentAppAndTogglesIt) {
    OmbryMenuMoreOptions* options = make();
    options->setExpanded(true, false);
    QPushButton* exclude = options->excludeButton();
    EXPECT_EQ(exclude->text(), "Ignore Current app");
    EXPECT_FALSE(exclude->isEnabled());

    const qint32 editor = harness.launch("org.example.Editor", "Editor");
    harness.openWindow(editor, {100, 100, 800, 600}, "Notes");
    harness.start();
    ASSERT_EQ(app().currentAppName(), "Editor");
    options->refresh();
    EXPECT_EQ(exclude->text(), "Ignore Editor");
    EXPECT_TRUE(exclude->isEnabled());

    exclude->click();
    EXPECT_TRUE(app().ignoredApps().contains("org.example.Editor"));
    EXPECT_EQ(exclude->text(), "Include Editor");
    exclude->click();
    EXPECT_FALSE(app().ignoredApps().contains("org.example.Editor"));
    EXPECT_EQ(exclude->text(), "Ignore Editor");
}

TEST_F(MenuMoreOptionsTest, ShortcutReminderKeepsItsSpacing) {
    OmbryMenuMoreOptions* options = make();
    // The key is the Mac-style reminder; the catalogues spell the keys of
    // this desktop.
    EXPECT_EQ(options->shortcutReminder()->text(),
              OmbryLanguagePreferences::shared().localized("⌃ ⌥ ⌘ F  ·  Toggle focus"));
    EXPECT_TRUE(options->shortcutReminder()->text().contains("  ·  "));
}

} // namespace
