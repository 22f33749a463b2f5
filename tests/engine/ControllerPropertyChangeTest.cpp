// The keyed change signal: which key each setter reports, that it follows
// the store of the value, and that assigning an unchanged value reports
// nothing.
#include "engine/OmbryController.h"
#include "support/ControllerHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using Key = OmbryControllerProperty;

/// Records the keys the controller reports, in order.
class KeyRecorder {
public:
    // The connection uses context_ as its receiver, so the lambda holding this is cut off when the
    // recorder dies, even though the controller lives on. Keys are appended as the signal fires,
    // which keeps follow-on changes in their order of arrival.
    explicit KeyRecorder(OmbryController& controller) {
        QObject::connect(&controller, &OmbryController::propertyChanged, &context_,
                         [this](Key key) { keys_ << key; });
    }
    const QList<Key>& keys() const { return keys_; }
    void clear() { keys_.clear(); }

private:
    QObject context_;
    QList<Key> keys_;
};

// Runs one row at a time: assign once and look at the reported keys, clear the recorder, assign
// the same value again and look once more. The final comparison with allCases makes the table
// itself part of the test.
TEST(ControllerPropertyChangeTest, EachSetterReportsItsKeyOnceAndNothingWhenUnchanged) {
    const OmbryWindowChoice window{7,   42, QStringLiteral("Editor"), QStringLiteral("Notes"),
                                   800, 600};
    // A row has to assign a value that differs from what a new controller holds, or the first call
    // is no change and reports nothing. That is why isEnabled gets false while the other flags get
    // true. The lambda must also give the same value on both calls.
    const struct {
        Key key;
        std::function<void(OmbryController&)> assign;
    } cases[] = {
        {Key::presetCustomized, [](OmbryController& c) { c.setPresetCustomized(true); }},
        {Key::backdropStatus,
         [](OmbryController& c) { c.setBackdropStatus(OmbryBackdropStatus::active); }},
        {Key::applyFeedback, [](OmbryController& c) { c.setApplyFeedback("Settings saved."); }},
        {Key::hotkeyAvailable, [](OmbryController& c) { c.setHotkeyAvailable(true); }},
        {Key::pinnedWindow, [window](OmbryController& c) { c.setPinnedWindow(window); }},
        {Key::availableFocusWindows,
         [window](OmbryController& c) { c.setAvailableFocusWindows({window}); }},
        {Key::isEnabled, [](OmbryController& c) { c.setIsEnabled(false); }},
        {Key::preset, [](OmbryController& c) { c.setPreset(OmbryPreset::deep); }},
        {Key::dimOpacity, [](OmbryController& c) { c.setDimOpacity(0.5); }},
        {Key::backdropMode, [](OmbryController& c) { c.setBackdropMode(BackdropMode::color); }},
        {Key::tintHex, [](OmbryController& c) { c.setTintHex("#112233"); }},
        {Key::frostStrength, [](OmbryController& c) { c.setFrostStrength(0.3); }},
        {Key::frostTone, [](OmbryController& c) { c.setFrostTone(FrostTone::dark); }},
        {Key::glassDepth, [](OmbryController& c) { c.setGlassDepth(GlassDepth::soft); }},
        {Key::trackingMode,
         [](OmbryController& c) { c.setTrackingMode(WindowTrackingMode::smooth); }},
        {Key::compatibilityMode, [](OmbryController& c) { c.setCompatibilityMode(true); }},
        {Key::wholeAppFocus, [](OmbryController& c) { c.setWholeAppFocus(true); }},
        {Key::ignoredApps, [](OmbryController& c) { c.setIgnoredApps({"org.example.Mail"}); }},
        {Key::companionApps, [](OmbryController& c) { c.setCompanionApps({"org.example.Chat"}); }},
        {Key::hasAccessibility, [](OmbryController& c) { c.setHasAccessibility(true); }},
        {Key::runningApps,
         [](OmbryController& c) {
             c.setRunningApps({{"org.example.Mail", "Mail"}});
         }},
        {Key::sessionRemaining, [](OmbryController& c) { c.setSessionRemaining(10); }},
        {Key::sessionIsRunning, [](OmbryController& c) { c.setSessionIsRunning(true); }},
        {Key::sessionDuration, [](OmbryController& c) { c.setSessionDuration(5); }},
        {Key::launchAtLogin, [](OmbryController& c) { c.setLaunchAtLogin(true); }},
        {Key::loginError, [](OmbryController& c) { c.setLoginError(QStringLiteral("denied")); }},
        {Key::settingsProblem,
         [](OmbryController& c) {
             c.setSettingsProblem(OmbrySettingsProblem{OmbrySettingsProblem::Kind::notSaved,
                                                       QStringLiteral("/x.json"),
                                                       QStringLiteral("disk full")});
         }},
        {Key::setupProblem,
         [](OmbryController& c) {
             c.setSetupProblem(OmbrySetupProblem{OmbrySetupProblem::Kind::notEnabled,
                                                 QStringLiteral("x@example.com"), QString()});
         }},
    };

    // Gathers the keys the table exercised. Being a set, it does not notice a key listed twice,
    // only one left out.
    std::set<Key> covered;
    for (const auto& c : cases) {
        // All rows fail on the same source lines, so the key's name in the trace is what tells
        // them apart.
        SCOPED_TRACE(rawValue(c.key).toStdString());
        covered.insert(c.key);
        // A new controller per row keeps one setter's side effects out of the next. A strength set
        // earlier would already have marked the preset customised, for instance, and a later
        // presetCustomized row would then change nothing.
        ControllerHarness h;
        KeyRecorder recorder(h.controller());
        c.assign(h.controller());
        // A setter may go on to change others (a strength marks the preset
        // customised); its own key comes first, and only once.
        ASSERT_FALSE(recorder.keys().isEmpty());
        // Reading first() needs a non-empty list, which the ASSERT above guarantees by leaving the
        // test. For frostStrength the list may be frostStrength, presetCustomized: the total is
        // open, the head is not.
        EXPECT_EQ(recorder.keys().first(), c.key);
        EXPECT_EQ(recorder.keys().count(c.key), 1);

        recorder.clear();
        // Only the row's own key must stay away here; the check says nothing about other keys.
        c.assign(h.controller());
        EXPECT_FALSE(recorder.keys().contains(c.key));
    }
    const std::vector<Key> every = allCases<Key>();
    // Fails when the enum gains a key without a row here, so a new property cannot be added
    // untested.
    EXPECT_EQ(covered, std::set<Key>(every.begin(), every.end()));
}

// Pins the order within one change: objectWillChange, objectDidChange, then propertyChanged.
// Listeners of the keyed signal may therefore read the new value straight from the controller.
TEST(ControllerPropertyChangeTest, KeyFollowsTheStoredValueAndTheUnkeyedSignals) {
    ControllerHarness h;
    OmbryController& c = h.controller();
    QStringList order;
    // Lies outside what is assigned below, so a handler that never ran cannot pass for one that
    // read 0.4.
    double seen = -1;
    QObject::connect(&c, &OmbryController::objectWillChange, [&] { order << "will"; });
    QObject::connect(&c, &OmbryController::objectDidChange, [&] { order << "did"; });
    QObject::connect(&c, &OmbryController::propertyChanged, [&](Key key) {
        // Other keys that the same call may report are left out, so they cannot put a stray entry
        // in the order.
        if (key == Key::frostStrength) {
            order << "key";
            // Read inside the handler on purpose: reading after the setter returned would give 0.4
            // even if the signal came before the store.
            seen = c.frostStrength();
        }
    });
    c.setFrostStrength(0.4);
    // More than three entries are allowed, since a follow-on change can send its own will and did.
    // Only the first three are compared.
    ASSERT_GE(order.size(), 3);
    EXPECT_EQ(order.mid(0, 3), (QStringList{"will", "did", "key"}));
    EXPECT_DOUBLE_EQ(seen, 0.4);
}

TEST(ControllerPropertyChangeTest, FeedbackReportsANewKeyOrArgumentBehindTheSameLine) {
    ControllerHarness h;
    OmbryController& c = h.controller();
    KeyRecorder recorder(c);
    // The recorder is never cleared in this test, so the expected counts are running totals: 1,
    // then 2, then still 2.
    const auto feedbackReports = [&] { return recorder.keys().count(Key::applyFeedback); };

    // Key and argument are kept apart here, while the next call passes the finished sentence as
    // the key with no argument. Comparing only the displayed text would treat the two as equal and
    // leave the count at 1.
    c.setApplyFeedback(QStringLiteral("Locked on %@."), QStringLiteral("Mail"));
    EXPECT_EQ(feedbackReports(), 1);
    // The same line, now without a name to translate apart.
    c.setApplyFeedback(QStringLiteral("Locked on Mail."));
    EXPECT_EQ(c.applyFeedback(), QStringLiteral("Locked on Mail."));
    EXPECT_EQ(feedbackReports(), 2);
    c.setApplyFeedback(QStringLiteral("Locked on Mail."));
    EXPECT_EQ(feedbackReports(), 2);
}

} // namespace

// What the store says about its file reaches the controller's property from
// construction on.
TEST(ControllerPropertyChangeTest, SettingsProblemFollowsTheStore) {
    const OmbrySettingsProblem unreadable{OmbrySettingsProblem::Kind::unreadable,
                                          QStringLiteral("/home/u/.config/x.json"),
                                          QStringLiteral("it cannot be read (Permission denied)")};
    const OmbrySettingsProblem notSaved{OmbrySettingsProblem::Kind::notSaved,
                                        QStringLiteral("/home/u/.config/x.json"),
                                        QStringLiteral("No space left on device")};
    ControllerHarness h;
    // Set before the recorder exists, so this problem is checked through the property alone and
    // adds no key to the list compared at the end.
    h.store().setProblem(unreadable);
    OmbryController& c = h.controller();
    EXPECT_EQ(c.settingsProblem(), unreadable);

    KeyRecorder recorder(c);
    h.store().setProblem(notSaved);
    EXPECT_EQ(c.settingsProblem(), notSaved);
    h.store().setProblem(std::nullopt);
    EXPECT_FALSE(c.settingsProblem().has_value());
    // Two entries for two changes: unreadable to notSaved, then notSaved to none. Clearing the
    // problem counts as a change like any other.
    EXPECT_EQ(recorder.keys(), (QList<Key>{Key::settingsProblem, Key::settingsProblem}));
}
