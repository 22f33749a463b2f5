// Raising the chosen window: title match first, else the closest size.
#include "TrackingPrinters.h"

#include "platform/sim/SimulatedDesktop.h"
#include "tracking/OmbryWindowRaiser.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One window to open in the simulated desktop; its number is known only after opening, so cases
// refer to it by list position.
struct Window {
    QString title;
    double width;
    double height;
};

// raisedIndex is a position in windows, and nullopt means that no window may be raised.
struct RaiseCase {
    const char* name;
    QList<Window> windows; // in the application's order, front to back
    OmbryWindowChoice choice;
    std::optional<int> raisedIndex;
};

// The process id 0 is a placeholder, replaced by the real one once the simulated application has
// been launched.
OmbryWindowChoice choiceOf(const QString& title, double width, double height) {
    return OmbryWindowChoice{1, 0, QStringLiteral("App"), title, width, height};
}

TEST(WindowRaiser, PicksTheWindowByTitleOrClosestSize) {
    // The score is the width difference plus the height difference. For a choice of 804 x 600, the
    // window of 800 x 600 scores 4 + 0 = 4 and the one of 805 x 602 scores 1 + 2 = 3, so the
    // second wins. The limit is strict: 54.9 raises and 55 does not. Titles must match exactly, so
    // "Report " is found through its size only.
    const RaiseCase cases[] = {
        {"an exact title wins over a closer size earlier in the list",
         {{QStringLiteral("Other"), 800, 600}, {QStringLiteral("Report"), 400, 300}},
         choiceOf(QStringLiteral("Report"), 800, 600),
         1},
        {"a trailing space is no title match, but the size still matches",
         {{QStringLiteral("Report "), 800, 600}, {QStringLiteral("Other"), 300, 300}},
         choiceOf(QStringLiteral("Report"), 800, 600),
         0},
        {"the smaller score wins (4 against 3)",
         {{QString(), 800, 600}, {QString(), 805, 602}},
         choiceOf(QString(), 804, 600),
         1},
        {"equal scores: the first wins",
         {{QString(), 802, 600}, {QString(), 798, 600}},
         choiceOf(QString(), 800, 600),
         0},
        {"a score of 60 raises nothing",
         {{QString(), 850, 610}},
         choiceOf(QString(), 800, 600),
         std::nullopt},
        {"a score of exactly 55 raises nothing",
         {{QString(), 855, 600}},
         choiceOf(QString(), 800, 600),
         std::nullopt},
        {"a score of 54.9 raises", {{QString(), 854.9, 600}}, choiceOf(QString(), 800, 600), 0},
    };
    for (const auto& c : cases) {
        // A new desktop for each case keeps the raised windows and recorded calls of one row out
        // of the next.
        SimulatedDesktop desktop;
        SimulatedWorld& world = desktop.world();
        const qint32 pid =
            world.launchApplication(QStringLiteral("org.example.App"), QStringLiteral("App"));
        QList<qint64> numbers;
        // Opened back to front so the list order is the case's order.
        for (auto it = c.windows.crbegin(); it != c.windows.crend(); ++it) {
            // Prepending undoes the reversed opening order, so numbers[i] belongs to windows[i]
            // and raisedIndex can be looked up directly.
            numbers.prepend(world.openWindow(pid, QRectF(0, 0, it->width, it->height), it->title));
        }
        // The table is const, so the process id goes into a copy.
        OmbryWindowChoice choice = c.choice;
        choice.pid = pid;
        OmbryWindowRaiser raiser(desktop.accessibilityPort());
        const auto raised = raiser.raiseNow(choice);
        const std::optional<qint64> expected =
            c.raisedIndex ? std::optional<qint64>(numbers[*c.raisedIndex]) : std::nullopt;
        EXPECT_EQ(raised ? std::optional<qint64>(qint64(raised->window)) : std::nullopt, expected)
            << c.name;
        // The return value alone could claim a raise that never happened, so the desktop's own
        // record is compared as well; it must stay empty when nothing matches.
        EXPECT_EQ(world.raisedWindows(), expected ? QList<qint64>{*expected} : QList<qint64>{})
            << c.name;
        // Each recorded accessibility call has to carry the short timeout, not just the first one.
        for (const SimulatedAXCall& call : world.axCalls()) {
            EXPECT_DOUBLE_EQ(call.timeout, 0.2) << c.name;
        }
    }
}

// Both windows have the same size and differ in title. The chosen one is opened first and so
// starts behind its sibling, which makes the change of stacking order visible.
TEST(WindowRaiser, RaisesOnItsQueueAndBringsTheWindowInFrontOfItsSiblings) {
    SimulatedDesktop desktop;
    SimulatedWorld& world = desktop.world();
    const qint32 pid =
        world.launchApplication(QStringLiteral("org.example.App"), QStringLiteral("App"));
    const qint64 chosen = world.openWindow(pid, QRectF(0, 0, 800, 600), QStringLiteral("Chosen"));
    const qint64 other = world.openWindow(pid, QRectF(0, 0, 800, 600), QStringLiteral("Other"));
    OmbryWindowRaiser raiser(desktop.accessibilityPort());
    EXPECT_EQ(raiser.queue().label(), QStringLiteral("com.ulvenor.ombry.window-raiser"));

    raiser.raise(
        OmbryWindowChoice{chosen, pid, QStringLiteral("App"), QStringLiteral("Chosen"), 800, 600});
    // raise() leaves the work to the queue, so reading the desktop before the queue is idle would
    // race with it.
    ASSERT_TRUE(raiser.queue().waitUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(world.raisedWindows(), QList<qint64>{chosen});
    EXPECT_EQ(world.stackingOrder(), (QList<qint64>{chosen, other}));
}

// Title and size are equal for both windows, so neither can decide; the id in the choice has to.
TEST(WindowRaiser, RaisesTheChosenWindowItselfAmongWindowsOfTheSameTitleAndSize) {
    SimulatedDesktop desktop;
    SimulatedWorld& world = desktop.world();
    const qint32 pid =
        world.launchApplication(QStringLiteral("org.example.Term"), QStringLiteral("Term"));
    const qint64 locked = world.openWindow(pid, QRectF(0, 0, 800, 600), QStringLiteral("shell"));
    const qint64 twin = world.openWindow(pid, QRectF(0, 0, 800, 600), QStringLiteral("shell"));
    // Confirms that the twin lies in front. Otherwise a raiser that simply takes the first match
    // would pass too.
    ASSERT_EQ(world.stackingOrder(), (QList<qint64>{twin, locked}));
    OmbryWindowRaiser raiser(desktop.accessibilityPort());

    const auto raised = raiser.raiseNow(
        OmbryWindowChoice{locked, pid, QStringLiteral("Term"), QStringLiteral("shell"), 800, 600});
    ASSERT_TRUE(raised.has_value());
    EXPECT_EQ(qint64(raised->window), locked);
    EXPECT_EQ(world.raisedWindows(), QList<qint64>{locked});
}

// Three situations in which nothing can be raised, set up one after the other on the same window;
// each undoes the one before it, so only one cause is active at a time.
TEST(WindowRaiser, SilentWithoutPermissionOrAnswer) {
    SimulatedDesktop desktop;
    SimulatedWorld& world = desktop.world();
    const qint32 pid =
        world.launchApplication(QStringLiteral("org.example.App"), QStringLiteral("App"));
    const qint64 w = world.openWindow(pid, QRectF(0, 0, 800, 600), QStringLiteral("Doc"));
    const OmbryWindowChoice choice{w, pid, QStringLiteral("App"), QStringLiteral("Doc"), 800, 600};
    OmbryWindowRaiser raiser(desktop.accessibilityPort());

    world.setTrusted(false);
    raiser.raise(choice);
    // Without permission the request is dropped before it reaches the queue, so there is nothing
    // to wait for here.
    EXPECT_EQ(raiser.queue().submittedCount(), 0u);

    world.setTrusted(true);
    world.setApplicationHung(pid, true);
    EXPECT_EQ(raiser.raiseNow(choice), std::nullopt);
    world.setApplicationHung(pid, false);
    // A successful answer with an empty window list is a different path from the hung application
    // above, which gives no answer.
    world.setAXOverride(OmbryAXElement::application(pid), OmbryAX::windows,
                        {OmbryAXError::success, QList<OmbryAXElement>{}});
    EXPECT_EQ(raiser.raiseNow(choice), std::nullopt);
    // Covers all three attempts, as the desktop's record is not cleared between them.
    EXPECT_TRUE(world.raisedWindows().isEmpty());
}

} // namespace
