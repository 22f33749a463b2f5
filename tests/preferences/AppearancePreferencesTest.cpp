/*
 * Exercises the stored choice between automatic, light and dark against in-memory settings: how it
 * is loaded, when it is written and announced, and how it becomes a colour scheme. A typical test
 * seeds a store, builds a preferences object over it, changes the mode and then inspects the
 * store, the signals and the posted names. The fixture listens to the process-wide notification
 * centre and clears the shared system-is-dark provider afterwards, because both outlive a single
 * test.
 */
#include "platform/MemorySettingsStore.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryNotificationCenter.h"
#include "preferences/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Mode = OmbryAppearanceMode;

// A null value leaves the key out altogether, which is a different case from a key holding unknown
// text.
QJsonObject storedAppearance(const char* value) {
    QJsonObject values;
    if (value != nullptr) {
        values.insert(OmbryAppearancePreferences::storageKey, QString::fromUtf8(value));
    }
    return values;
}

// Builds an older settings store that opens, with or without a value. One that cannot be opened is
// represented by a null pointer instead. The pointer to const keeps the preferences from writing
// to it.
std::shared_ptr<const SettingsStore> predecessorWith(const char* value) {
    QJsonObject values;
    if (value != nullptr) {
        values.insert(OmbryAppearancePreferences::legacyStorageKey, QString::fromUtf8(value));
    }
    return std::make_shared<MemorySettingsStore>(values);
}

class AppearancePreferencesTest : public ::testing::Test {
protected:
    AppearancePreferencesTest() {
        // The sender is a singleton and the lambda captures this, so the connection must be cut in
        // the destructor; otherwise a post in a later test would write into a destroyed fixture.
        connection_ = QObject::connect(&OmbryNotificationCenter::defaultCenter(),
                                       &OmbryNotificationCenter::posted,
                                       [this](const QString& name) { posted_ << name; });
    }
    ~AppearancePreferencesTest() override {
        QObject::disconnect(connection_);
        // The provider is static. Left in place, one test's answer would decide the system scheme
        // for the tests after it.
        OmbryAppearancePreferences::setSystemIsDarkProvider({});
    }

    QStringList posted_;
    QMetaObject::Connection connection_;
};

TEST_F(AppearancePreferencesTest, LoadsTheOwnKeyThenThePredecessorsKey) {
    struct Case {
        const char* current;
        const char* legacy;
        // When false, the preferences get a null predecessor and the legacy column is not used.
        bool predecessorOpens;
        Mode expected;
    };
    // The mere presence of the own key settles the matter, even if its text is unknown: "Darkness"
    // with a legacy "Light" gives automatic, not light. The legacy value counts just when the own
    // key is absent.
    const Case cases[] = {
        {nullptr, nullptr, true, Mode::automatic},
        {nullptr, nullptr, false, Mode::automatic},
        {nullptr, "Dark", true, Mode::dark},
        {nullptr, "Dark", false, Mode::automatic}, // unreadable predecessor: no legacy value
        {"Light", "Dark", true, Mode::light},      // the own key wins
        {"Automatic", "Dark", true, Mode::automatic},
        {"dark", nullptr, true, Mode::automatic}, // exact match only
        {"Darkness", "Light", true, Mode::automatic},
        {nullptr, "light", true, Mode::automatic},
    };
    for (const Case& c : cases) {
        MemorySettingsStore store(storedAppearance(c.current));
        OmbryAppearancePreferences preferences(store, c.predecessorOpens ? predecessorWith(c.legacy)
                                                                         : nullptr);
        EXPECT_EQ(preferences.mode(), c.expected)
            << (c.current ? c.current : "-") << " / " << (c.legacy ? c.legacy : "-");
        EXPECT_TRUE(store.writes().isEmpty()) << "loading writes nothing";
    }
    // Loading announces nothing either, over all the cases.
    EXPECT_TRUE(posted_.isEmpty());
}

TEST_F(AppearancePreferencesTest, TheFirstChangeReplacesTheLegacyValue) {
    MemorySettingsStore store;
    const auto predecessor = predecessorWith("Dark");
    OmbryAppearancePreferences preferences(store, predecessor);
    ASSERT_EQ(preferences.mode(), Mode::dark);

    // The new choice goes under the own key in the own store. The predecessor still says "Dark",
    // but the own key now hides it from the next launch.
    preferences.setMode(Mode::light);
    EXPECT_EQ(store.stringForKey(OmbryAppearancePreferences::storageKey), "Light");
    EXPECT_FALSE(predecessor->object(OmbryAppearancePreferences::storageKey).has_value());

    // A second object over the same two stores stands in for a restart.
    OmbryAppearancePreferences relaunched(store, predecessor);
    EXPECT_EQ(relaunched.mode(), Mode::light);
}

TEST_F(AppearancePreferencesTest, WritesAndPostsOnlyOnAChange) {
    MemorySettingsStore store(storedAppearance("Dark"));
    OmbryAppearancePreferences preferences(store, nullptr);
    QList<Mode> before;
    QList<Mode> after;
    // Each handler reads the mode at the moment its signal arrives, so the lists show whether the
    // signal came ahead of the change or after it.
    QObject::connect(&preferences, &OmbryAppearancePreferences::objectWillChange,
                     [&] { before << preferences.mode(); });
    QObject::connect(&preferences, &OmbryAppearancePreferences::objectDidChange,
                     [&] { after << preferences.mode(); });

    // Setting the mode it already has is a no-op: no write, no post and no signal.
    preferences.setMode(Mode::dark);
    EXPECT_TRUE(store.writes().isEmpty());
    EXPECT_TRUE(posted_.isEmpty());
    EXPECT_TRUE(before.isEmpty());

    // Three calls but two changes, dark to automatic and automatic to light, so two writes and two
    // posts. The first signal still sees the old values, dark then automatic; the second sees the
    // new ones, automatic then light.
    preferences.setMode(Mode::automatic);
    preferences.setMode(Mode::automatic);
    preferences.setMode(Mode::light);
    EXPECT_EQ(store.writtenKeys(), QStringList({OmbryAppearancePreferences::storageKey,
                                                OmbryAppearancePreferences::storageKey}));
    EXPECT_EQ(store.stringForKey(OmbryAppearancePreferences::storageKey), "Light");
    EXPECT_EQ(posted_,
              QStringList({"UlvenorOmbry.AppearanceChanged", "UlvenorOmbry.AppearanceChanged"}));
    EXPECT_EQ(before, QList<Mode>({Mode::dark, Mode::automatic}));
    EXPECT_EQ(after, QList<Mode>({Mode::automatic, Mode::light}));
}

TEST_F(AppearancePreferencesTest, TheNotificationArrivesAfterTheValueIsStored) {
    MemorySettingsStore store;
    OmbryAppearancePreferences preferences(store, nullptr);
    // Both start at values the checks below reject, so a post that came before the write, or did
    // not come at all, would fail the test.
    std::optional<QString> storedWhenPosted;
    Mode modeWhenPosted = Mode::automatic;
    const auto connection = QObject::connect(
        &OmbryNotificationCenter::defaultCenter(), &OmbryNotificationCenter::posted, [&] {
            storedWhenPosted = store.stringForKey(OmbryAppearancePreferences::storageKey);
            modeWhenPosted = preferences.mode();
        });
    preferences.setMode(Mode::dark);
    // The lambda refers to locals of this test, so it is disconnected before they go out of scope.
    QObject::disconnect(connection);
    EXPECT_EQ(storedWhenPosted, "Dark");
    EXPECT_EQ(modeWhenPosted, Mode::dark);
}

TEST_F(AppearancePreferencesTest, LightOrDarkFollowsTheModeThenTheSystem) {
    MemorySettingsStore store;
    OmbryAppearancePreferences preferences(store, nullptr);
    struct Case {
        Mode mode;
        bool systemDark;
        bool light;
    };
    const Case cases[] = {
        {Mode::automatic, true, false}, {Mode::automatic, false, true}, {Mode::light, true, true},
        {Mode::light, false, true},     {Mode::dark, true, false},      {Mode::dark, false, false},
    };
    for (const Case& c : cases) {
        // The provider refers to the loop's current case; it is replaced on each pass and cleared
        // after the loop.
        OmbryAppearancePreferences::setSystemIsDarkProvider([&c] { return c.systemDark; });
        preferences.setMode(c.mode);
        // The system's answer has to be asked for anew each time. In the second case the mode is
        // automatic again, so setMode changes nothing, yet the result flips from dark to light
        // with the provider.
        EXPECT_EQ(preferences.isLight(), c.light)
            << rawValue(c.mode).toStdString() << " system dark " << c.systemDark;
        EXPECT_EQ(preferences.effectiveScheme(),
                  c.light ? OmbryColorScheme::light : OmbryColorScheme::dark);
        EXPECT_EQ(
            ombryIsLight(c.mode, c.systemDark ? OmbryColorScheme::dark : OmbryColorScheme::light),
            c.light);
    }
    // Without a provider the system is taken to be light.
    OmbryAppearancePreferences::setSystemIsDarkProvider({});
    EXPECT_EQ(OmbryAppearancePreferences::systemScheme(), OmbryColorScheme::light);
}

// storedScheme answers whether the own key pins a scheme, which is not the same as the current
// mode. With a legacy "Dark" alone the mode is dark, but nothing is pinned.
TEST_F(AppearancePreferencesTest, StoredSchemeReadsTheOwnKeysExactTextEachTime) {
    using Scheme = OmbryColorScheme;
    const struct {
        const char* own;
        const char* legacy;
        std::optional<Scheme> pinned;
    } cases[] = {
        {"Light", nullptr, Scheme::light}, {"Dark", "Light", Scheme::dark},
        {"light", nullptr, std::nullopt},  {"Automatic", nullptr, std::nullopt},
        {nullptr, "Dark", std::nullopt}, // the mode came from the predecessor
        {nullptr, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.own ? c.own : "<none>") + " / " +
                     (c.legacy ? c.legacy : "<none>"));
        MemorySettingsStore store(storedAppearance(c.own));
        OmbryAppearancePreferences preferences(store, predecessorWith(c.legacy));
        EXPECT_EQ(preferences.storedScheme(), c.pinned);
    }

    // Written behind the preferences' back, the text still counts.
    MemorySettingsStore store;
    OmbryAppearancePreferences preferences(store, nullptr);
    store.setString(OmbryAppearancePreferences::storageKey, QStringLiteral("Dark"));
    // The mode was read at construction and does not notice the outside write, while storedScheme
    // goes back to the store.
    EXPECT_EQ(preferences.mode(), Mode::automatic);
    EXPECT_EQ(preferences.storedScheme(), Scheme::dark);
}

// The raw values are the very texts kept in the settings, so changing one would make saved choices
// unreadable. Matching is case-sensitive, and automatic maps to no preferred scheme.
TEST(OmbryAppearanceModeTest, RawValuesSymbolsAndSchemes) {
    EXPECT_EQ(allCases<Mode>(), std::vector<Mode>({Mode::automatic, Mode::light, Mode::dark}));
    EXPECT_EQ(fromRawValue<Mode>("Dark"), Mode::dark);
    EXPECT_EQ(fromRawValue<Mode>("dark"), std::nullopt);
    EXPECT_EQ(fromRawValue<Mode>(""), std::nullopt);
    EXPECT_EQ(symbol(Mode::automatic), "circle.lefthalf.filled");
    EXPECT_EQ(symbol(Mode::light), "sun.max");
    EXPECT_EQ(symbol(Mode::dark), "moon.stars");
    EXPECT_EQ(preferredColorScheme(Mode::automatic), std::nullopt);
    EXPECT_EQ(preferredColorScheme(Mode::light), OmbryColorScheme::light);
    EXPECT_EQ(preferredColorScheme(Mode::dark), OmbryColorScheme::dark);
    EXPECT_EQ(ombryAppearanceChanged, "UlvenorOmbry.AppearanceChanged");
}

} // namespace
