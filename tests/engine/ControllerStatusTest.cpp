// Every backdrop status, reached from a scenario on the simulated desktop
// through the real renderers.
#include "support/ControllerHarness.h"
#include "support/ControllerPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Status = OmbryBackdropStatus;

/// Mail's inbox behind, the editor's notes in front and locked.
struct Scene {
    explicit Scene(ControllerHarness& h) {
        mail = h.launch(QStringLiteral("org.example.Mail"), QStringLiteral("Mail"));
        h.openWindow(mail, QRectF(300, 200, 900, 700), QStringLiteral("Inbox"));
        editor = h.launch(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
        notes = h.openWindow(editor, QRectF(100, 100, 800, 600), QStringLiteral("Notes"));
    }
    qint32 mail = 0;
    qint32 editor = 0;
    qint64 notes = 0;
};

struct OrderingCase {
    const char* name;
    SimulatedOrderingAnswer answer;
    Status verified;
    /// Whether the server's own stacking order can be read (else only the
    /// window manager's list tells).
    bool serverStackingKnown = true;
};

void PrintTo(const OrderingCase& c, std::ostream* out) {
    *out << c.name;
}

class ControllerOrderingTest : public ::testing::TestWithParam<OrderingCase> {};

TEST_P(ControllerOrderingTest, TheWindowManagersAnswerBecomesTheStatus) {
    ControllerHarness h;
    Scene scene(h);
    h.world().setOrderingAnswer(GetParam().answer);
    h.desktop().overlayFactory().setServerStackingKnown(GetParam().serverStackingKnown);
    h.start();
    EXPECT_EQ(h.controller().backdropStatus(), Status::applying);
    // Every way of asking is tried and looked at again before the verdict.
    h.advance(1.0);
    const QList<Status> history = h.statusHistory();
    const auto verdict = std::find_if(history.begin(), history.end(),
                                      [](Status s) { return s != Status::applying; });
    ASSERT_NE(verdict, history.end());
    EXPECT_EQ(*verdict, GetParam().verified);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ControllerOrderingTest,
    ::testing::Values(
        OrderingCase{"Honoured", SimulatedOrderingAnswer::honour, Status::active},
        // The server's own order shows the backdrop in place.
        OrderingCase{"LeftOutOfTheList", SimulatedOrderingAnswer::unlisted, Status::active},
        OrderingCase{"LeftOutOfTheListAndUnreadable", SimulatedOrderingAnswer::unlisted,
                     Status::unverified, false},
        OrderingCase{"Ignored", SimulatedOrderingAnswer::ignore, Status::orderingUnavailable},
        OrderingCase{"LoweredToTheBottom", SimulatedOrderingAnswer::lowerToBottom,
                     Status::orderingUnavailable},
        OrderingCase{"AnotherWindowSlipsIn", SimulatedOrderingAnswer::slipInBetween,
                     Status::orderingUnavailable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControllerStatusTest, ARefusedPlacementBacksOffThenTriesAgain) {
    ControllerHarness h;
    Scene scene(h);
    h.world().setOrderingAnswer(SimulatedOrderingAnswer::unlisted);
    h.desktop().overlayFactory().setServerStackingKnown(false);
    h.start();
    // The check, and its second look.
    for (int i = 0; i < 40 && h.controller().backdropStatus() == Status::applying; ++i) {
        h.advance(0.01);
    }
    ASSERT_EQ(h.controller().backdropStatus(), Status::unverified);
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::stationary));

    // The controller keeps asking; the renderer answers from its back-off.
    h.world().setOrderingAnswer(SimulatedOrderingAnswer::honour);
    const int requests = int(h.world().orderingRequests().size());
    h.advance(2.0);
    EXPECT_EQ(h.controller().backdropStatus(), Status::orderingUnavailable);
    EXPECT_EQ(h.world().orderingRequests().size(), requests);
    EXPECT_FALSE(h.anyOverlayVisible(OverlayWindowKind::stationary));

    // After 2.5 s the next refresh places the backdrop again.
    h.advance(1.0);
    EXPECT_EQ(h.controller().backdropStatus(), Status::active);
    EXPECT_TRUE(h.anyOverlayVisible(OverlayWindowKind::stationary));
    EXPECT_EQ(h.statusHistory(),
              (QList<Status>{Status::applying, Status::unverified, Status::orderingUnavailable,
                             Status::applying, Status::active}));
}

TEST(ControllerStatusTest, EveryStatusIsReachable) {
    ControllerHarness h;
    Scene scene(h);
    QSet<Status> seen;
    QObject::connect(&h.controller(), &OmbryController::objectDidChange,
                     [&] { seen.insert(h.controller().backdropStatus()); });
    OmbryController& c = h.controller();

    h.world().setOrderingAnswer(SimulatedOrderingAnswer::unlisted);
    h.desktop().overlayFactory().setServerStackingKnown(false);
    h.start();      // applying
    h.advance(0.2); // unverified
    h.advance(0.5); // orderingUnavailable (back-off)
    h.world().setOrderingAnswer(SimulatedOrderingAnswer::honour);
    c.applySettings();
    h.advance(0.1); // active

    c.setCompatibilityMode(true);
    ASSERT_TRUE(h.waitForSample()); // compatibility
    h.world().setTrusted(false);
    h.advance(0.04); // needsAccessibility
    h.world().setTrusted(true);

    c.setIsEnabled(false); // paused
    c.setIgnored(QStringLiteral("org.example.Editor"), true);
    c.setIsEnabled(true); // noWindow

    for (const Status status : allCases<Status>()) {
        EXPECT_TRUE(seen.contains(status)) << rawValue(status).toStdString();
    }
}

} // namespace
