// Setting changes, presets with their single refresh, and applying settings
// with the feedback line.
#include "support/ControllerHarness.h"
#include "support/ControllerPrinters.h"

#include "overlay/OverlayCoordinator.h"

#include <gtest/gtest.h>

namespace {

using Status = OmbryBackdropStatus;

/// Settings that differ from every preset row, so each assignment shows.
QJsonObject distinctSettings() {
    // The values matter twice. A setting that a preset assigns has to move away from what is
    // stored here, and a setting that it leaves alone has to come back unchanged. That is why
    // "#112233" returns in the Calm row, and 0.5, Soft and Dark return in the Studio row. Changing
    // a value here means changing those rows too.
    return QJsonObject{
        {QStringLiteral("presetCustomized"), true},
        {QStringLiteral("preset"), QStringLiteral("Studio")},
        {QStringLiteral("backdropMode"), QStringLiteral("Hybrid")},
        {QStringLiteral("frostStrength"), 0.5},
        {QStringLiteral("glassDepth"), QStringLiteral("Soft")},
        {QStringLiteral("frostTone"), QStringLiteral("Dark")},
        {QStringLiteral("dimOpacity"), 0.1},
        {QStringLiteral("tintHex"), QStringLiteral("#112233")},
    };
}

// One row holds the complete state expected after the preset is applied, including the settings
// the preset does not touch. For those, the row repeats the value from distinctSettings().
struct PresetCase {
    OmbryPreset preset;
    BackdropMode mode;
    double frostStrength;
    GlassDepth depth;
    FrostTone tone;
    double dimOpacity;
    QString tint;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as PresetCase. Without it, a failing row would be printed as raw bytes.
void PrintTo(const PresetCase& c, std::ostream* out) {
    *out << rawValue(c.preset).toStdString();
}

// The fixture holds no state. Each row builds its own harness in the test body, so nothing saved
// by one preset can reach the next.
class ControllerPresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(ControllerPresetTest, AppliesItsRowKeepsTheRestAndRefreshesOnce) {
    const PresetCase& expected = GetParam();
    ControllerHarness h;
    const QJsonObject settings = distinctSettings();
    // The store is filled before the controller is first asked for, so the kept values expected by
    // the rows are in place when the controller reads its settings.
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        h.store().setObject(it.key(), it.value());
    }
    OmbryController& c = h.controller();
    // The write log is emptied here so that the first and last key checked at the end come from
    // applyPreset() and not from the setup above.
    h.store().clearWrites();
    int announcements = 0;
    QObject::connect(&c, &OmbryController::objectWillChange, [&] { ++announcements; });
    // The count is taken as a baseline because the check is about the difference; refreshes made
    // before this point do not matter.
    const quint64 before = c.refreshCount();

    c.applyPreset(expected.preset);

    // A single setter already causes one refresh, as the hand-change test below shows. A preset
    // assigns several settings, so this equality fails if each assignment refreshes for itself.
    EXPECT_EQ(c.refreshCount(), before + 1);
    // The number of announcements is left open, since the presets do not all change the same
    // number of settings.
    EXPECT_GT(announcements, 0);
    EXPECT_EQ(c.preset(), expected.preset);
    // The flag was stored as true, so it has to be cleared actively and not merely left alone.
    EXPECT_FALSE(c.presetCustomized());
    EXPECT_EQ(c.backdropMode(), expected.mode);
    EXPECT_DOUBLE_EQ(c.frostStrength(), expected.frostStrength);
    EXPECT_EQ(c.glassDepth(), expected.depth);
    EXPECT_EQ(c.frostTone(), expected.tone);
    EXPECT_DOUBLE_EQ(c.dimOpacity(), expected.dimOpacity);
    EXPECT_EQ(c.tintHex(), expected.tint);

    // Everything assigned was saved, and the flag last.
    const QJsonObject& saved = h.store().values();
    EXPECT_EQ(saved.value(QStringLiteral("preset")).toString(), rawValue(expected.preset));
    // Comparing with QJsonValue(false) is stricter than toBool(), which would also return false
    // for a missing key or a value of another type.
    EXPECT_EQ(saved.value(QStringLiteral("presetCustomized")), QJsonValue(false));
    EXPECT_EQ(saved.value(QStringLiteral("tintHex")).toString(), expected.tint);
    EXPECT_DOUBLE_EQ(saved.value(QStringLiteral("dimOpacity")).toDouble(), expected.dimOpacity);
    // This has to stop the test on failure, because first() and last() must not be called on an
    // empty list.
    ASSERT_FALSE(h.store().writtenKeys().isEmpty());
    EXPECT_EQ(h.store().writtenKeys().first(), QStringLiteral("preset"));
    // The order carries meaning: changing a setting by hand marks the preset customized, so the
    // flag is cleared after the last assignment. Cleared earlier, it could be set again by the
    // settings that follow.
    EXPECT_EQ(h.store().writtenKeys().last(), QStringLiteral("presetCustomized"));
}

// The lambda at the end turns the preset's raw value into the test name. GoogleTest accepts only
// letters, digits and underscores there and wants each name once, so a new preset needs a raw
// value that fits, and one row per preset.
INSTANTIATE_TEST_SUITE_P(
    Presets, ControllerPresetTest,
    ::testing::Values(
        // Calm keeps the tint colour.
        PresetCase{OmbryPreset::calm, BackdropMode::frost, 0.66, GlassDepth::frosted,
                   FrostTone::automatic, 0.2, QStringLiteral("#112233")},
        // Deep keeps the frost tone.
        PresetCase{OmbryPreset::deep, BackdropMode::hybrid, 0.94, GlassDepth::dense,
                   FrostTone::dark, 0.58, QStringLiteral("#B99F84")},
        // Studio keeps frost strength, tone and depth.
        PresetCase{OmbryPreset::studio, BackdropMode::color, 0.5, GlassDepth::soft, FrostTone::dark,
                   0.34, QStringLiteral("#285248")}),
    [](const auto& info) { return rawValue(info.param.preset).toStdString(); });

TEST(ControllerSettingsTest, HandChangesMarkThePresetCustomizedSaveAndRefresh) {
    ControllerHarness h;
    OmbryController& c = h.controller();
    ASSERT_FALSE(c.presetCustomized());
    h.store().clearWrites();

    const quint64 before = c.refreshCount();
    // Assigning the current value still saves, marks and refreshes. The refresh count rises by
    // one, although two keys are written.
    c.setFrostTone(c.frostTone()); // the same value still counts
    EXPECT_TRUE(c.presetCustomized());
    EXPECT_EQ(c.refreshCount(), before + 1);
    // The list comparison also fixes the order: the setting itself is written first, then the flag
    // it raises.
    EXPECT_EQ(h.store().writtenKeys(),
              (QStringList{QStringLiteral("frostTone"), QStringLiteral("presetCustomized")}));

    h.store().clearWrites();
    c.setDimOpacity(0.4);
    EXPECT_TRUE(c.presetCustomized());
    // The flag is already true from the first change, so this time only the setting is written.
    EXPECT_EQ(h.store().writtenKeys(), QStringList{QStringLiteral("dimOpacity")});
    EXPECT_EQ(c.refreshCount(), before + 2);

    // The tint is stored exactly as assigned; the preset alone changes no
    // strength and leaves the flag alone.
    c.setTintHex(QStringLiteral("#4A6B8C"));
    EXPECT_EQ(h.store().values().value(QStringLiteral("tintHex")).toString(),
              QStringLiteral("#4A6B8C"));
    c.setPreset(OmbryPreset::deep);
    EXPECT_TRUE(c.presetCustomized());
    EXPECT_DOUBLE_EQ(c.dimOpacity(), 0.4);
    // Each of the four assignments adds one refresh: frost tone 1, dim opacity 2, tint 3 and
    // preset 4.
    EXPECT_EQ(c.refreshCount(), before + 4);
    // The configuration is compared as a whole with the current settings. Dim opacity and frost
    // strength are both doubles, so swapping these two arguments would still compile.
    EXPECT_EQ(c.backdropConfig(),
              BackdropConfiguration(c.backdropMode(), QStringLiteral("#4A6B8C"), 0.4,
                                    c.frostStrength(), c.frostTone(), c.glassDepth()));
}

TEST(ControllerSettingsTest, ATintChangeRestylesThePlacedBackdrop) {
    ControllerHarness h;
    const qint32 editor = h.launch(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
    h.openWindow(editor, QRectF(100, 100, 800, 600), QStringLiteral("Notes"));
    h.start();
    h.advance(0.1);
    const auto panels = h.overlays(OverlayWindowKind::stationary);
    ASSERT_EQ(panels.size(), 1);
    // The count is read after the backdrop has been placed, so the styling done during placement
    // is part of the baseline.
    const int styled = panels.first()->styleApplyCount();
    h.controller().setTintHex(QStringLiteral("#285248"));
    // The pointer was taken before the tint change, so this shows that the existing panel is
    // styled again, once, and within the setter call: no virtual time passes in between.
    EXPECT_EQ(panels.first()->styleApplyCount(), styled + 1);
}

class ControllerApplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        browser = h.launch(QStringLiteral("org.example.browser"), QStringLiteral("Safari"));
        page = h.openWindow(browser, QRectF(100, 100, 1000, 700), QStringLiteral("Start"));
        mail = h.launch(QStringLiteral("org.example.Mail"), QStringLiteral("Mail"), false);
        h.openWindow(mail, QRectF(300, 200, 900, 700), QStringLiteral("Inbox"));
    }
    ControllerHarness h;
    qint32 browser = 0;
    qint64 page = 0;
    qint32 mail = 0;
};

TEST_F(ControllerApplyTest, WithALockTheFeedbackNamesTheAppAndTheWindowComesBackAtOnce) {
    h.start();
    OmbryController& c = h.controller();
    EXPECT_EQ(c.applyFeedback(), QStringLiteral("Changes are saved automatically."));
    h.world().activateApplication(mail);
    // The first switch to Mail is answered by a request to activate the browser, which is the
    // locked app.
    h.runPending(); // restored (the 0.55 s limit starts now)
    ASSERT_EQ(h.world().activationRequests().count(browser), 1);
    h.world().activateApplication(mail);
    // No virtual time has passed since the restore, so the second switch falls inside the limit
    // and Mail stays in front. The next step needs this state, as it shows that applying does not
    // wait for the limit.
    h.runPending(); // within the limit: left alone
    ASSERT_EQ(h.world().frontmostPID(), mail);

    const quint64 before = c.refreshCount();
    c.applySettings();
    EXPECT_EQ(c.applyFeedback(), QStringLiteral("Settings saved — focus stays locked on Safari."));
    // The count goes from 1 to 2 without runPending() or any advance of time, so the request is
    // made inside applySettings() itself.
    EXPECT_EQ(h.world().activationRequests().count(browser), 2);
    EXPECT_EQ(h.world().frontmostPID(), browser);
    EXPECT_EQ(c.refreshCount(), before + 1);
    // Raising the window is left to a worker, so the workers have to finish before the list of
    // raised windows is read.
    ASSERT_TRUE(h.settleWorkers());
    EXPECT_EQ(h.world().raisedWindows().last(), page);
}

TEST_F(ControllerApplyTest, WithoutALockOnlyTheFeedbackChangesAndOneRefreshRuns) {
    // Ignoring the browser before the start keeps it from being locked, which gives the state
    // without a pinned window that this test needs.
    h.store().setStringArray(QStringLiteral("ignoredApps"),
                             {QStringLiteral("org.example.browser")});
    h.start();
    OmbryController& c = h.controller();
    ASSERT_FALSE(c.pinnedWindow().has_value());
    const quint64 before = c.refreshCount();
    c.applySettings();
    EXPECT_EQ(c.applyFeedback(),
              QStringLiteral("Settings saved. Select another app window to preview."));
    EXPECT_EQ(c.refreshCount(), before + 1);
    EXPECT_TRUE(h.world().activationRequests().isEmpty());
}

TEST_F(ControllerApplyTest, ApplyingEndsABackOffAndPlacesTheBackdropAgain) {
    h.world().setOrderingAnswer(SimulatedOrderingAnswer::unlisted);
    // With the backdrop missing from the window manager's list and the server's own order
    // unreadable, nothing can confirm the placement. The verdict is then "unverified".
    h.desktop().overlayFactory().setServerStackingKnown(false);
    h.start();
    // The check, and its second look.
    for (int i = 0; i < 40 && h.controller().backdropStatus() == Status::applying; ++i) {
        // Small steps end the loop close to the moment the verdict arrives. One long advance could
        // run past "unverified" into the status that follows it. The 40 rounds cap the wait at 0.4
        // s.
        h.advance(0.01);
    }
    ASSERT_EQ(h.controller().backdropStatus(), Status::unverified);
    h.world().setOrderingAnswer(SimulatedOrderingAnswer::honour);
    h.advance(0.5);
    // Orders would be honoured again by now, yet the status is still a refusal, because the
    // renderer is answering from its back-off.
    ASSERT_EQ(h.controller().backdropStatus(), Status::orderingUnavailable);

    h.controller().applySettings();
    // Only about half a second of the 2.5 s back-off has passed, so a new attempt at this point
    // can only come from applySettings().
    EXPECT_EQ(h.controller().backdropStatus(), Status::applying);
    h.advance(0.1);
    EXPECT_EQ(h.controller().backdropStatus(), Status::active);
}

} // namespace
