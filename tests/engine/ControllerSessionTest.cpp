// The focus session in virtual time: start, pause, resume, reset, finishing
// with the beep, and the lengths that are refused.
#include "support/ControllerHarness.h"
#include "support/ControllerPrinters.h"

#include "engine/OmbrySessionClock.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class ControllerSessionTest : public ::testing::Test {
protected:
    // The controller is fetched from the harness on each call and not kept in the fixture, so a
    // test can still write to the store before it first uses the controller.
    OmbryController& c() { return h.controller(); }
    int beeps() { return h.desktop().bell().beepCount(); }

    ControllerHarness h;
};

TEST_F(ControllerSessionTest, AFreshLaunchShowsAStopped25MinuteSession) {
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("25:00"));
    EXPECT_FALSE(c().sessionIsRunning());
    EXPECT_EQ(c().sessionDuration(), 25);
    // A reset without any earlier start is harmless and leaves the default length in place.
    c().resetSession();
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("25:00"));
}

TEST_F(ControllerSessionTest, StartingCountsDownFromTheDeadlineAndSwitchesTheBackdropOn) {
    // The effect is stored as off so that the test can see startSession() switch it on and lock a
    // window.
    h.store().setBool(QStringLiteral("isEnabled"), false);
    const qint32 editor = h.launch(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
    const qint64 notes = h.openWindow(editor, QRectF(100, 100, 800, 600));
    h.start();
    ASSERT_FALSE(c().isEnabled());

    c().startSession(50);
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("50:00"));
    EXPECT_TRUE(c().sessionIsRunning());
    EXPECT_TRUE(c().isEnabled());
    ASSERT_TRUE(c().pinnedWindow().has_value());
    EXPECT_EQ(c().pinnedWindow()->id, notes);

    h.advance(61);
    // 50 minutes are 3000 s, and 3000 - 61 = 2939 s, which is 48:59.
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("48:59"));

    // The session clock is a half-second timer with a small tolerance.
    bool found = false;
    for (const auto& timer : h.desktop().scheduler().repeatingTimers()) {
        // An exact comparison of doubles works here because 0.5 has an exact binary form.
        if (timer.interval == 0.5) {
            found = true;
            EXPECT_DOUBLE_EQ(timer.tolerance, 0.05);
        }
    }
    EXPECT_TRUE(found);

    // Starting again with minutes replaces the running countdown.
    c().startSession(25);
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("25:00"));
    h.advance(1.2);
    // After 1.2 s, 1498.8 s are left, and rounding up shows 1499. A countdown still running
    // towards the old 50-minute deadline would show far more.
    EXPECT_EQ(c().sessionRemaining(), 1499);
}

TEST_F(ControllerSessionTest, PauseRoundsUpAndResumeContinuesFromThere) {
    c().startSession(15);
    h.advance(145.8);
    c().pauseSession();
    // 15 minutes are 900 s, and 900 - 145.8 = 754.2 s. Rounded up, that is 755 s, or 12:35.
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("12:35"));
    EXPECT_FALSE(c().sessionIsRunning());
    h.advance(100);
    EXPECT_EQ(c().sessionRemaining(), 755);

    // Without minutes, the call resumes what is left. The session length stays 15, which is why
    // the reset below returns to 15:00 and not to the paused time.
    c().startSession();
    EXPECT_TRUE(c().sessionIsRunning());
    EXPECT_EQ(c().sessionDuration(), 15);
    h.advance(4.7); // nine ticks: 750.5 s left, shown rounded up
    // The count resumes from the rounded 755 s. Had the fraction been kept, 754.2 - 4.5 = 749.7
    // would show as 750 here.
    EXPECT_EQ(c().sessionRemaining(), 751);

    c().resetSession();
    EXPECT_FALSE(c().sessionIsRunning());
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("15:00"));
}

TEST_F(ControllerSessionTest, AtZeroTheSessionStopsBeepsOnceAndLeavesTheBackdropOn) {
    c().startSession(1);
    h.advance(59.6);
    EXPECT_EQ(beeps(), 0);
    // With less than a second left, rounding up still shows 00:01, so the label does not reach
    // zero before the session ends.
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("00:01"));
    // This brings the total to 60.1 s, just past the half-second tick at 60 s that ends the
    // session.
    h.advance(0.5);
    EXPECT_EQ(beeps(), 1);
    EXPECT_FALSE(c().sessionIsRunning());
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("00:00"));
    EXPECT_TRUE(c().isEnabled());

    h.advance(10);
    // The clock has to stop with the session; a timer that kept finding zero would beep again
    // during these ten seconds.
    EXPECT_EQ(beeps(), 1);

    // A finished countdown is not resumed; a reset or a new start is needed.
    c().startSession();
    EXPECT_FALSE(c().sessionIsRunning());
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("00:00"));
    c().resetSession();
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("01:00"));
}

TEST_F(ControllerSessionTest, RefusedLengthsChangeNothing) {
    h.store().setBool(QStringLiteral("isEnabled"), false);
    const qint64 tooLong = OmbryController::maxSessionMinutes + 1;
    // The list covers zero, a negative length, the first length above the limit and both ends of
    // the type. The extremes would overflow if they were multiplied by 60 before being checked.
    for (const qint64 minutes : {qint64(0), qint64(-5), tooLong, std::numeric_limits<qint64>::max(),
                                 std::numeric_limits<qint64>::min()}) {
        c().startSession(minutes);
        EXPECT_FALSE(c().sessionIsRunning()) << minutes;
        EXPECT_EQ(c().sessionDuration(), 25) << minutes;
        EXPECT_EQ(c().sessionRemaining(), 1500) << minutes;
        // The effect was stored as off, so this shows that a refused length is turned down before
        // anything is switched on.
        EXPECT_FALSE(c().isEnabled()) << minutes;
    }
}

TEST_F(ControllerSessionTest, LongSessionsShowAllTheirMinutes) {
    c().startSession(120);
    // Minutes are not carried over into hours, so the label simply grows wider.
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("120:00"));

    // The longest accepted length counts down without overflowing.
    const qint64 longest = OmbryController::maxSessionMinutes;
    c().startSession(longest);
    EXPECT_TRUE(c().sessionIsRunning());
    EXPECT_EQ(c().sessionRemaining(), longest * 60);
    // The seconds part of a whole number of minutes is 0, padded to two digits as "00".
    EXPECT_EQ(c().sessionTimeLabel(), QStringLiteral("%1:%2").arg(longest).arg(
                                          (longest * 60) % 60, 2, 10, QLatin1Char('0')));
    h.advance(1);
    EXPECT_TRUE(c().sessionIsRunning());
    // Only the sign is checked after the countdown has run; a deadline that overflowed could give
    // zero or a negative rest and end the session at once.
    EXPECT_GT(c().sessionRemaining(), 0);
    c().pauseSession();
    EXPECT_GT(c().sessionRemaining(), 0);
}

TEST(OmbrySessionClockTest, RemainingSecondsAreRoundedUpAndNeverNegative) {
    struct Case {
        double deadline, now;
        qint64 expected;
    };
    // The rows cover the rounding and both limits. 100 - 99.0001 = 0.9999 becomes 1, and 100 - 150
    // = -50 becomes 0. 1e30 does not fit into a qint64, and converting such a double is undefined
    // in C++, so the result has to be capped at the largest value.
    const Case cases[] = {
        {100, 0, 100},
        {100, 0.5, 100},
        {100, 99.5, 1},
        {100, 99.0001, 1},
        {100, 100, 0},
        {100, 150, 0},
        {1e30, 0, std::numeric_limits<qint64>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OmbrySessionClock::remainingSeconds(c.deadline, c.now), c.expected)
            << c.deadline << " - " << c.now;
    }
    // 754 = 12 * 60 + 34.
    EXPECT_EQ(OmbrySessionClock::label(754), QStringLiteral("12:34"));
    EXPECT_EQ(OmbrySessionClock::label(0), QStringLiteral("00:00"));
    EXPECT_EQ(OmbrySessionClock::label(7200), QStringLiteral("120:00"));
}

} // namespace
