// Accessibility geometry: validation, coordinate conversion and failures.
#include "TrackingPrinters.h"

#include "platform/sim/SimulatedDesktop.h"
#include "tracking/AccessibilityReader.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

// One row of the conversion table: a top-left position and size, the screen top the flip is
// measured from, and the wanted rectangle, or nullopt where the input must be refused.
struct ConversionCase {
    const char* name;
    double x, y, w, h, top;
    std::optional<QRectF> expected;
};

// The flip is top - y - height, so the worked example gives 1080 - 50 - 600 = 430; x and the size
// pass through unchanged.
TEST(AccessibilityReaderConversion, ValidatesAndFlipsToScreenCoordinates) {
    // NaN makes every ordered comparison false, so a plain "too small" or "too large" test would
    // let it through; it needs rows of its own.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Rows sit on both sides of each limit: 25 passes and 24 fails, 999'999 passes and 1'000'000
    // fails. In the last row the incoming y is within range, and only the flipped value, -500'000
    // - 900'000 - 600 = -1'400'600, falls outside it, so the result has to be checked as well as
    // the input.
    const ConversionCase cases[] = {
        {"the worked example", 100, 50, 800, 600, 1080, QRectF(100, 430, 800, 600)},
        {"25 × 25 is accepted", 0, 0, 25, 25, 1080, QRectF(0, 1055, 25, 25)},
        {"24 wide is rejected", 0, 0, 24, 500, 1080, std::nullopt},
        {"24 high is rejected", 0, 0, 500, 24, 1080, std::nullopt},
        {"negative position on a left screen", -1440, 100, 800, 600, 1080,
         QRectF(-1440, 380, 800, 600)},
        {"far off-screen x", 2'000'000, 50, 800, 600, 1080, std::nullopt},
        {"x just below the limit", 999'999, 50, 800, 600, 1080, QRectF(999'999, 430, 800, 600)},
        {"x at the limit", 1'000'000, 50, 800, 600, 1080, std::nullopt},
        {"very negative y", 50, -1'000'000, 800, 600, 1080, std::nullopt},
        {"NaN width", 0, 0, nan, 600, 1080, std::nullopt},
        {"infinite height", 0, 0, 800, inf, 1080, std::nullopt},
        {"non-finite screen top", 0, 0, 800, 600, nan, std::nullopt},
        {"converted y out of range", 0, 900'000, 800, 600, -500'000, std::nullopt},
    };
    // An empty optional equals only another empty one, so the same comparison covers accepted and
    // refused rows.
    for (const auto& c : cases) {
        EXPECT_EQ(AccessibilityReader::convertedRect(c.x, c.y, c.w, c.h, c.top), c.expected)
            << c.name;
    }
}

class AccessibilityReaderTest : public ::testing::Test {
protected:
    // The application is launched in the initialiser list, through world(), which already needs a
    // constructed desktop.
    AccessibilityReaderTest()
        : app(world().launchApplication(QStringLiteral("org.example.Editor"),
                                        QStringLiteral("Editor"))),
          reader(desktop.accessibilityPort()) {}

    SimulatedWorld& world() { return desktop.world(); }
    // The simulation uses the window number as the element's identifier, which lets a test aim an
    // override at one particular window.
    OmbryAXElement element(qint64 window) const { return {app, quint64(window)}; }

    // Has to stay the first member: members are initialised in declaration order, and both app and
    // reader are made from it.
    SimulatedDesktop desktop;
    qint32 app;
    AccessibilityReader reader;
};

// The window opened last is in front and has the focus. Its frame is given in screen coordinates
// and must come back unchanged after the reader's flip.
TEST_F(AccessibilityReaderTest, ReadsTheFocusedWindowInScreenCoordinates) {
    world().openWindow(app, QRectF(10, 20, 300, 200), QStringLiteral("Back"));
    world().openWindow(app, QRectF(100, 430, 800, 600), QStringLiteral("Front"));
    EXPECT_EQ(reader.focusedWindow(app, 1080), QRectF(100, 430, 800, 600));
    // The timeout travels with each call, so a single slow query cannot hold the reader for an
    // unlimited time.
    for (const SimulatedAXCall& call : world().axCalls()) {
        EXPECT_DOUBLE_EQ(call.timeout, 0.25) << call.name.toStdString();
    }
}

TEST_F(AccessibilityReaderTest, NothingWithoutPermissionOrForInvalidProcesses) {
    world().openWindow(app, QRectF(100, 430, 800, 600));
    // Empties the call log so that the checks below see only what the reader itself asks.
    world().clearAXCalls();
    EXPECT_EQ(reader.focusedWindow(0, 1080), std::nullopt);
    EXPECT_EQ(reader.focusedWindow(-5, 1080), std::nullopt);
    EXPECT_TRUE(reader.windows(0, 1080).isEmpty());
    // Process numbers of zero or less are turned away before any accessibility call is made, not
    // after a failed one.
    EXPECT_TRUE(world().axCalls().isEmpty());

    // Without permission the reader also stops early: the log is still empty after both reads.
    world().setTrusted(false);
    EXPECT_FALSE(reader.hasPermission());
    EXPECT_EQ(reader.focusedWindow(app, 1080), std::nullopt);
    EXPECT_TRUE(reader.windows(app, 1080).isEmpty());
    EXPECT_TRUE(world().axCalls().isEmpty());
}

TEST_F(AccessibilityReaderTest, RequestPermissionPromptsOnlyWhenNotTrusted) {
    // Permission is already there at the start, so the request answers true and no prompt is
    // counted.
    EXPECT_TRUE(reader.requestPermission());
    EXPECT_EQ(world().promptCount(), 0);
    world().setTrusted(false);
    world().setPromptGrants(true);
    // The request returns the state from before the prompt took effect. A caller therefore has to
    // ask hasPermission() again later to learn about the grant.
    EXPECT_FALSE(reader.requestPermission()); // the answer of the moment
    EXPECT_EQ(world().promptCount(), 1);
    EXPECT_TRUE(reader.hasPermission()); // granted afterwards
}

TEST_F(AccessibilityReaderTest, MinimisedWindowsAreSkippedAndOrderKept) {
    const qint64 a = world().openWindow(app, QRectF(0, 0, 400, 300));
    const qint64 b = world().openWindow(app, QRectF(500, 0, 400, 300));
    const qint64 c = world().openWindow(app, QRectF(0, 500, 400, 300));
    // The minimised window lies between the other two in the stack, so the result shows both that
    // it is dropped and that its neighbours keep their order.
    world().setWindowMinimized(b, true);
    (void)a;
    (void)c;
    // Front to back: c, b (minimised), a.
    EXPECT_EQ(reader.windows(app, 1080),
              (QList<QRectF>{QRectF(0, 500, 400, 300), QRectF(0, 0, 400, 300)}));
    // Reading the element directly applies the same rule as the list does.
    EXPECT_EQ(reader.rect(element(b), 1080), std::nullopt);
}

// The answer forced on one attribute of a sound window, and whether the window must still be
// readable with it.
struct FaultCase {
    const char* name;
    QString attribute;
    OmbryAXResult answer;
    bool readable;
};

TEST_F(AccessibilityReaderTest, EveryUnreadableOrMistypedAttributeGivesNothing) {
    const qint64 w = world().openWindow(app, QRectF(100, 430, 800, 600));
    // The minimised flag is treated leniently: an error or a value of the wrong type counts as
    // "not minimised". Position and size are strict, because without both there is no rectangle to
    // report.
    const FaultCase cases[] = {
        {"minimised query fails: not minimised",
         OmbryAX::minimized,
         {OmbryAXError::cannotComplete, {}},
         true},
        {"minimised is not a Boolean: not minimised",
         OmbryAX::minimized,
         {OmbryAXError::success, QStringLiteral("yes")},
         true},
        {"minimised false", OmbryAX::minimized, {OmbryAXError::success, false}, true},
        {"position query fails", OmbryAX::position, {OmbryAXError::failure, {}}, false},
        {"position has no value", OmbryAX::position, {OmbryAXError::success, {}}, false},
        {"position is a size", OmbryAX::position, {OmbryAXError::success, QSizeF(100, 50)}, false},
        {"size times out", OmbryAX::size, {OmbryAXError::cannotComplete, {}}, false},
        {"size is a point", OmbryAX::size, {OmbryAXError::success, QPointF(800, 600)}, false},
        {"size is implausibly small",
         OmbryAX::size,
         {OmbryAXError::success, QSizeF(20, 600)},
         false},
    };
    for (const auto& c : cases) {
        // Dropping the previous row's override leaves exactly one fault in place per row.
        world().clearAXOverrides();
        world().setAXOverride(element(w), c.attribute, c.answer);
        // The three ways to a window must agree. With a single window open, the list holds one
        // rectangle when it is readable and none otherwise.
        EXPECT_EQ(reader.rect(element(w), 1080).has_value(), c.readable) << c.name;
        EXPECT_EQ(reader.focusedWindow(app, 1080).has_value(), c.readable) << c.name;
        EXPECT_EQ(reader.windows(app, 1080).size(), c.readable ? 1 : 0) << c.name;
    }
}

TEST_F(AccessibilityReaderTest, ApplicationLevelFailuresGiveNothing) {
    const qint64 w = world().openWindow(app, QRectF(100, 430, 800, 600));
    const OmbryAXElement application = OmbryAXElement::application(app);

    // Both overrides report success but carry the wrong type, so the reader has to check the value
    // and not just the error code.
    world().setAXOverride(application, OmbryAX::focusedWindow,
                          {OmbryAXError::success, QStringLiteral("not an element")});
    world().setAXOverride(application, OmbryAX::windows,
                          {OmbryAXError::success, element(w)}); // one element, not a list
    EXPECT_EQ(reader.focusedWindow(app, 1080), std::nullopt);
    EXPECT_TRUE(reader.windows(app, 1080).isEmpty());

    // With the overrides gone, the empty answers that follow can come only from the hung
    // application.
    world().clearAXOverrides();
    world().setApplicationHung(app, true);
    EXPECT_EQ(reader.focusedWindow(app, 1080), std::nullopt);
    EXPECT_TRUE(reader.windows(app, 1080).isEmpty());

    world().setApplicationHung(app, false);
    // Now the application answers again but has no window left, which must look the same to the
    // caller as a failure.
    world().closeWindow(w);
    EXPECT_EQ(reader.focusedWindow(app, 1080), std::nullopt); // no focused window at all
    EXPECT_TRUE(reader.windows(app, 1080).isEmpty());
}

} // namespace
