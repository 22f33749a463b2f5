// The window-list operations over hand-made rows and the simulated workspace.
#include "TrackingPrinters.h"

#include "platform/sim/SimulatedDesktop.h"
#include "tracking/FrontWindowLocator.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

/// A window list that returns exactly the rows a test gives it.
class FixedWindowList final : public WindowListPort {
public:
    // An empty list means that no windows are there, while nullopt stands for a query that failed;
    // tests switch between the two by assigning this field.
    std::optional<QList<OmbryWindowListRow>> rows = QList<OmbryWindowListRow>{};
    // Mutable because the port's method is const, yet the test needs to see which options it was
    // called with.
    mutable Options lastOptions;
    std::optional<QList<OmbryWindowListRow>> copyWindowList(Options options) const override {
        lastOptions = options;
        return rows;
    }
};

// The defaults describe an ordinary window: layer 0, an empty title and no alpha value. Passing
// nullopt as the name gives a row without any title.
OmbryWindowListRow row(qint64 number, qint32 pid, double width, double height,
                       std::optional<QString> name = QString(), qint64 layer = 0,
                       std::optional<double> alpha = std::nullopt) {
    OmbryWindowListRow r;
    r.number = number;
    r.ownerPID = pid;
    r.layer = layer;
    // The origin is the same for all rows, as the tests here tell windows apart by size, layer,
    // alpha and owner, not by position.
    r.bounds = QRectF(0, 0, width, height);
    r.alpha = alpha;
    r.name = std::move(name);
    return r;
}

class FrontWindowLocatorTest : public ::testing::Test {
protected:
    // Four applications cover the cases the choices distinguish: a regular one, one without a
    // name, and two whose activation policy is not the regular one.
    FrontWindowLocatorTest()
        : editor(desktop.world().launchApplication(QStringLiteral("org.example.Editor"),
                                                   QStringLiteral("Editor"))),
          nameless(desktop.world().launchApplication(QStringLiteral("org.example.Nameless"),
                                                     std::nullopt)),
          helper(desktop.world().launchApplication(QStringLiteral("org.example.Helper"),
                                                   QStringLiteral("Helper"),
                                                   OmbryActivationPolicy::accessory)),
          daemon(desktop.world().launchApplication(QStringLiteral("org.example.Daemon"),
                                                   QStringLiteral("Daemon"),
                                                   OmbryActivationPolicy::prohibited)),
          locator(list, desktop.workspacePort()) {}

    SimulatedDesktop desktop;
    qint32 editor;
    qint32 nameless;
    qint32 helper;
    qint32 daemon;
    // Declared before the locator, which is constructed from it; the tests then change its rows
    // between queries.
    FixedWindowList list;
    FrontWindowLocator locator;
};

TEST_F(FrontWindowLocatorTest, QueriesOnScreenWindowsWithoutDesktopElements) {
    // The returned rows do not matter here, only the options the call left behind in the list.
    locator.queryRows();
    EXPECT_EQ(list.lastOptions, WindowListPort::Option::onScreenOnly |
                                    WindowListPort::Option::excludeDesktopElements);
}

TEST_F(FrontWindowLocatorTest, FailedQueryGivesEmptyAnswersEverywhere) {
    // A failed query is reported to callers as "nothing there", so none of them needs an error
    // path of its own.
    list.rows = std::nullopt;
    EXPECT_TRUE(FrontWindowLocator::visibleWindowNumbers(locator.queryRows()).isEmpty());
    EXPECT_TRUE(locator.visibleWindowInfo().isEmpty());
    EXPECT_TRUE(locator.focusChoices().isEmpty());
    EXPECT_EQ(
        FrontWindowLocator::foremostNormalWindow(locator.queryRows(), editor, std::nullopt, false),
        std::nullopt);
    EXPECT_EQ(locator.choice(locator.queryRows(), editor, 1), std::nullopt);
}

TEST_F(FrontWindowLocatorTest, VisibleNumbersAndInfoKeepListOrderAndFillDefaults) {
    // Only the number and the owner are set, so this row shows what is filled in for the rest.
    OmbryWindowListRow bare;
    bare.number = 7;
    bare.ownerPID = 99;
    OmbryWindowListRow noNumber = row(0, editor, 800, 600);
    noNumber.number.reset();
    OmbryWindowListRow noOwner = row(8, editor, 800, 600);
    noOwner.ownerPID.reset();
    list.rows = QList<OmbryWindowListRow>{row(3, editor, 800, 600, QStringLiteral("Doc"), 0), bare,
                                          noNumber, noOwner, row(-1, 4, 30, 20, std::nullopt, 25)};

    // A number is all this operation needs: window 8 stays without an owner and -1 stays although
    // it is negative. Only the row without a number drops out.
    EXPECT_EQ(FrontWindowLocator::visibleWindowNumbers(locator.queryRows()),
              (QList<qint64>{3, 7, 8, -1}));

    const QList<OmbryWindowInfo> info = locator.visibleWindowInfo();
    // Info records need an owner as well, so of the five rows the one without a number and the one
    // without an owner are left out.
    ASSERT_EQ(info.size(), 3);
    EXPECT_EQ(info[0], (OmbryWindowInfo{3, editor, QStringLiteral("Doc"), 0, 800, 600}));
    // A missing layer becomes -1, which keeps it apart from the ordinary layer 0; missing bounds
    // become a size of 0 by 0.
    EXPECT_EQ(info[1], (OmbryWindowInfo{7, 99, QString(), -1, 0, 0}));
    EXPECT_EQ(info[2], (OmbryWindowInfo{-1, 4, QString(), 25, 30, 20}));
}

TEST_F(FrontWindowLocatorTest, FocusChoicesApplyEveryFilterInOrder) {
    const qint32 own = SimulatedWorld::ownPID;
    // The floors are inclusive: 160 × 110 and an alpha of 0.05 are accepted, while a width of 150,
    // a height of 109.5 and an alpha of 0.04 are refused.
    list.rows = QList<OmbryWindowListRow>{
        row(1, editor, 800, 600, QStringLiteral("  Report.txt \n")),
        row(2, editor, 150, 400),                     // below the width floor
        row(3, editor, 800, 109.5),                   // below the height floor
        row(4, editor, 160, 110, std::nullopt),       // at the floors, no title
        row(5, editor, 800, 600, QString(), 3),       // floating layer
        row(6, editor, 800, 600, QString(), 0, 0.04), // nearly transparent
        row(7, editor, 800, 600, QString(), 0, 0.05), // alpha at the floor
        row(8, own, 1920, 1080, QStringLiteral("ULVENOR_OMBRY_BACKDROP_0_0")),
        row(9, helper, 800, 600),                               // accessory application
        row(10, daemon, 800, 600),                              // prohibited
        row(11, 31337, 800, 600),                               // no such process
        row(12, nameless, 800, 600, QStringLiteral("   ")),     // no name, blank title
        row(0, editor, 800, 600),                               // number 0
        row(13, 0, 800, 600),                                   // no owner process
        row(1, editor, 800, 600, QStringLiteral("Report.txt")), // repeated: kept
    };

    const QList<OmbryWindowChoice> choices = locator.focusChoices();
    // Titles are trimmed, so "  Report.txt \n" loses its surrounding white space and a blank title
    // becomes empty. An application without a name is called "Application". Window 1 appears twice
    // because repeated rows are not merged.
    const QList<OmbryWindowChoice> expected{
        {1, editor, QStringLiteral("Editor"), QStringLiteral("Report.txt"), 800, 600},
        {4, editor, QStringLiteral("Editor"), QString(), 160, 110},
        {7, editor, QStringLiteral("Editor"), QString(), 800, 600},
        {12, nameless, QStringLiteral("Application"), QString(), 800, 600},
        {1, editor, QStringLiteral("Editor"), QStringLiteral("Report.txt"), 800, 600},
    };
    // Comparing whole lists checks the order and the count along with the values, so a single row
    // slipping through a filter fails the test.
    EXPECT_EQ(choices, expected);
    EXPECT_EQ(choices[0].displayName(), QStringLiteral("Editor \u2014 Report.txt"));
    EXPECT_EQ(choices[3].displayName(), QStringLiteral("Application"));
}

TEST_F(FrontWindowLocatorTest, TerminatedApplicationsOfferNoChoices) {
    list.rows = QList<OmbryWindowListRow>{row(1, editor, 800, 600)};
    // The hand-made row is still listed, so the window can disappear from the choices only because
    // its application has ended.
    desktop.world().markTerminated(editor);
    EXPECT_TRUE(locator.focusChoices().isEmpty());
}

// Being selectable and being the anchor are separate questions with separate rules; this test
// holds them apart.
TEST_F(FrontWindowLocatorTest, ChoiceForNeedsAMatchingSelectableWindow) {
    list.rows = QList<OmbryWindowListRow>{row(20, editor, 140, 400), row(21, editor, 900, 700),
                                          row(22, nameless, 900, 700)};
    // The width of 140 is below the floor of 160 for choices.
    EXPECT_EQ(locator.choice(locator.queryRows(), editor, 20),
              std::nullopt); // too narrow to be a choice…
    // The anchor search has no such width rule at 140, so it takes the first row of the process.
    EXPECT_EQ(
        FrontWindowLocator::foremostNormalWindow(locator.queryRows(), editor, std::nullopt, false),
        20); // …yet the anchor
    // Window 22 would qualify for its real owner; number and process must match together.
    EXPECT_EQ(locator.choice(locator.queryRows(), editor, 22),
              std::nullopt); // right window, wrong process
    const auto choice = locator.choice(locator.queryRows(), editor, 21);
    // Ends the test if there is no choice, since the lines below dereference it.
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->id, 21);
    EXPECT_EQ(choice->width, 900);
}

TEST_F(FrontWindowLocatorTest, ForemostNormalWindowSkipsIncompleteRowsAndDefaultsAlpha) {
    OmbryWindowListRow noLayer = row(1, editor, 800, 600);
    noLayer.layer.reset();
    OmbryWindowListRow noBounds = row(2, editor, 800, 600);
    noBounds.bounds.reset();
    // An alpha of 0.04 is just under the floor that also applies to the choices.
    OmbryWindowListRow faint = row(3, editor, 800, 600, QString(), 0, 0.04);
    OmbryWindowListRow noAlpha = row(4, editor, 800, 600);
    // The unusable rows stand in front of the good one, so if any of the skips were lost, the
    // answer would be 1, 2 or 3 instead of 4. The last row has no alpha at all and must count as
    // visible.
    list.rows = QList<OmbryWindowListRow>{noLayer, noBounds, faint, noAlpha};
    EXPECT_EQ(
        FrontWindowLocator::foremostNormalWindow(locator.queryRows(), editor, std::nullopt, false),
        4);
    // None of the rows belongs to this process, and windows of others are no substitute.
    EXPECT_EQ(FrontWindowLocator::foremostNormalWindow(locator.queryRows(), nameless, std::nullopt,
                                                       false),
              std::nullopt);
}

TEST_F(FrontWindowLocatorTest, BrowserRulesReachTheAnchorThroughTheWindowList) {
    // A low strip, 900 × 120, lies in front of the main window. With the last argument true the
    // strip is passed over and 2 is the answer; with false the first row wins and the answer is 1.
    list.rows = QList<OmbryWindowListRow>{row(1, editor, 900, 120), row(2, editor, 1200, 800)};
    EXPECT_EQ(
        FrontWindowLocator::foremostNormalWindow(locator.queryRows(), editor, std::nullopt, true),
        2);
    EXPECT_EQ(
        FrontWindowLocator::foremostNormalWindow(locator.queryRows(), editor, std::nullopt, false),
        1);
}

// Runs the locator against the simulated window list instead of fixed rows, so stacking,
// minimising and activation really shape what it sees.
TEST(FrontWindowLocatorOnSimulatedDesktop, FollowsStackingAndActivation) {
    SimulatedDesktop desktop;
    SimulatedWorld& world = desktop.world();
    const qint32 mail =
        world.launchApplication(QStringLiteral("org.example.Mail"), QStringLiteral("Mail"));
    const qint32 notes =
        world.launchApplication(QStringLiteral("org.example.Notes"), QStringLiteral("Notes"));
    const qint64 inbox = world.openWindow(mail, QRectF(0, 0, 900, 700), QStringLiteral("Inbox"));
    const qint64 note = world.openWindow(notes, QRectF(50, 50, 600, 500), QStringLiteral("Todo"));
    // Opened last, this window would lead the list if minimising did not take it off screen.
    const qint64 hidden = world.openWindow(notes, QRectF(50, 50, 600, 500), QStringLiteral("Old"));
    world.setWindowMinimized(hidden, true);
    FrontWindowLocator locator(desktop.platform());

    EXPECT_EQ(FrontWindowLocator::visibleWindowNumbers(locator.queryRows()),
              (QList<qint64>{note, inbox}));
    // Activation brings the application's window to the top, which reverses the list without any
    // window being opened or closed.
    world.activateApplication(mail);
    EXPECT_EQ(FrontWindowLocator::visibleWindowNumbers(locator.queryRows()),
              (QList<qint64>{inbox, note}));
    // The search goes by process, so the note is found although a window of another application
    // now lies in front of it.
    EXPECT_EQ(
        FrontWindowLocator::foremostNormalWindow(locator.queryRows(), notes, std::nullopt, false),
        note);
    const QList<OmbryWindowChoice> choices = locator.focusChoices();
    // The checks below index the list, so a wrong count has to stop the test here.
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0].displayName(), QStringLiteral("Mail \u2014 Inbox"));
    EXPECT_EQ(choices[1].displayName(), QStringLiteral("Notes \u2014 Todo"));
}

} // namespace
