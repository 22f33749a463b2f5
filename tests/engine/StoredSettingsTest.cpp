/*
 * Checks how stored settings are loaded, repaired and migrated, with MemorySettingsStore standing
 * in for the real store and logging each write. The tests put raw JSON values in a store, call
 * OmbryStoredSettings::load, and compare either the whole toJson object or the typed fields.
 * Loading alone must leave the store untouched. Writes are expected only when a predecessor store
 * holds listed keys that the standard store lacks. Because the write log accumulates, a test that
 * migrates twice clears it between the two runs.
 */
#include "engine/OmbryStoredSettings.h"
#include "platform/MemorySettingsStore.h"
#include "values/OmbrySettingsKeys.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The comparisons are made on the whole object, so a setting added to toJson, or a changed
// default, has to be entered here too or nearly every load test fails.
QJsonObject freshInstallDefaults() {
    return QJsonDocument::fromJson(R"({
        "presetCustomized": false,
        "isEnabled": true,
        "preset": "Calm",
        "dimOpacity": 0.24,
        "backdropMode": "Frosted",
        "tintHex": "#B99F84",
        "frostStrength": 0.76,
        "frostTone": "Automatic",
        "glassDepth": "Dense",
        "trackingMode": "Locked",
        "compatibilityMode": false,
        "wholeAppFocus": false,
        "ignoredApps": [],
        "companionApps": []
    })")
        .object();
}

// Doubles are printed apart from the rest because JSON text cannot express infinity or NaN, and
// those rows would look alike in a failure message. Other values are wrapped in an array, since a
// QJsonDocument holds only an array or an object at its top level.
std::string show(const QJsonValue& value) {
    if (value.isDouble()) {
        return std::to_string(value.toDouble());
    }
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

TEST(StoredSettings, EmptyStoreGivesFreshInstallDefaultsAndWritesNothing) {
    MemorySettingsStore standard;
    const OmbryStoredSettings settings = OmbryStoredSettings::load(standard, nullptr);
    EXPECT_EQ(settings.toJson(), freshInstallDefaults());
    EXPECT_TRUE(standard.writes().isEmpty());

    // An empty predecessor changes nothing either.
    const MemorySettingsStore predecessor;
    EXPECT_EQ(OmbryStoredSettings::load(standard, &predecessor).toJson(), freshInstallDefaults());
    EXPECT_TRUE(standard.writes().isEmpty());
}

// One stored value per row; every other setting keeps its default.
TEST(StoredSettings, EachKeyFallsBackAsDocumented) {
    struct Row {
        QString key;
        QJsonValue stored;
        QJsonValue loaded;
    };
    // The repeated name must collapse to one entry. The typed field is a QSet, which has no order
    // of its own, while QJsonArray comparison is ordered, so toJson has to give the names in a
    // fixed order for these rows to pass.
    const QJsonArray twice{"com.example.a", "com.example.b", "com.example.a"};
    // The reading rules differ by key. Only presetCustomized accepts numbers and words such as
    // "YES"; the other switches need a real boolean. Choices match by exact case. Finite numbers
    // are clamped to 0 to 1, so 1.7 loads as 1.0. A non-finite dimOpacity gives its usual 0.24,
    // but a non-finite frostStrength gives 0.88, not the 0.76 used for a missing or wrongly typed
    // value. Tint text is trimmed, put in upper case and given its "#".
    const Row rows[] = {
        {"presetCustomized", true, true},
        {"presetCustomized", "YES", true},
        {"presetCustomized", "true", true},
        {"presetCustomized", 1, true},
        {"presetCustomized", 0, false},
        {"presetCustomized", "no", false},
        {"presetCustomized", "banana", false},
        {"presetCustomized", QJsonArray{true}, false},

        {"isEnabled", false, false},
        {"isEnabled", "false", true},
        {"isEnabled", "NO", true},
        {"isEnabled", 0, true},

        {"preset", "Deep", "Deep"},
        {"preset", "Studio", "Studio"},
        {"preset", "deep", "Calm"},
        {"preset", 2, "Calm"},

        {"dimOpacity", 0.5, 0.5},
        {"dimOpacity", 1.7, 1.0},
        {"dimOpacity", -0.3, 0.0},
        {"dimOpacity", 1, 1.0},
        {"dimOpacity", "0.5", 0.24},
        {"dimOpacity", true, 0.24},
        {"dimOpacity", kInf, 0.24},
        {"dimOpacity", -kInf, 0.24},
        {"dimOpacity", kNaN, 0.24},

        {"backdropMode", "Color", "Color"},
        {"backdropMode", "Hybrid", "Hybrid"},
        {"backdropMode", "Frost", "Frosted"},
        {"backdropMode", "color", "Frosted"},

        {"tintHex", " b99f84 ", "#B99F84"},
        {"tintHex", "546b83", "#546B83"},
        {"tintHex", "#285248", "#285248"},
        {"tintHex", "#B99F8", "#B99F84"},
        {"tintHex", "#546B8G", "#B99F84"},
        {"tintHex", "##546B83", "#B99F84"},
        {"tintHex", 0x546B83, "#B99F84"},

        {"frostStrength", 0.3, 0.3},
        {"frostStrength", 2, 1.0},
        {"frostStrength", -1, 0.0},
        {"frostStrength", "0.3", 0.76},
        {"frostStrength", QJsonValue::Null, 0.76},
        {"frostStrength", kInf, 0.88},
        {"frostStrength", -kInf, 0.88},
        {"frostStrength", kNaN, 0.88},

        {"frostTone", "Dark", "Dark"},
        {"frostTone", "Light", "Light"},
        {"frostTone", "dark", "Automatic"},

        {"glassDepth", "Soft", "Soft"},
        {"glassDepth", "Frosted", "Frosted"},
        {"glassDepth", "soft", "Dense"},

        {"trackingMode", "Smooth", "Smooth"},
        {"trackingMode", "smooth", "Locked"},

        {"compatibilityMode", true, true},
        {"compatibilityMode", "true", false},
        {"compatibilityMode", 1, false},
        {"wholeAppFocus", true, true},
        {"wholeAppFocus", "YES", false},

        {"ignoredApps", twice, QJsonArray{"com.example.a", "com.example.b"}},
        {"ignoredApps", QJsonArray{}, QJsonArray{}},
        {"ignoredApps", QJsonArray{"com.example.a", 3}, QJsonArray{}},
        {"ignoredApps", "com.example.a", QJsonArray{}},
        {"companionApps", twice, QJsonArray{"com.example.a", "com.example.b"}},
        {"companionApps", QJsonArray{QJsonArray{"x"}}, QJsonArray{}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key.toStdString() + " = " + show(row.stored));
        // A fresh store for each row holds just this one key, so no earlier row can influence the
        // result.
        MemorySettingsStore standard(QJsonObject{{row.key, row.stored}});
        const QJsonObject loaded = OmbryStoredSettings::load(standard, nullptr).toJson();
        QJsonObject expected = freshInstallDefaults();
        // Replacing one entry in the full defaults also proves that a bad value under one key does
        // not disturb any other setting.
        expected.insert(row.key, row.loaded);
        EXPECT_EQ(loaded, expected);
        // A value that was clamped or rejected is corrected only in the loaded copy; the stored
        // one stays as it was.
        EXPECT_TRUE(standard.writes().isEmpty());
    }
}

TEST(StoredSettings, LoadsTypedFields) {
    MemorySettingsStore standard(QJsonObject{
        {"preset", "Studio"},
        {"backdropMode", "Hybrid"},
        {"frostTone", "Light"},
        {"glassDepth", "Soft"},
        {"trackingMode", "Smooth"},
        {"ignoredApps", QJsonArray{"org.example.mail", "org.example.mail"}},
        {"companionApps", QJsonArray{"org.example.notes"}},
    });
    const OmbryStoredSettings s = OmbryStoredSettings::load(standard, nullptr);
    EXPECT_EQ(s.preset, OmbryPreset::studio);
    EXPECT_EQ(s.backdropMode, BackdropMode::hybrid);
    EXPECT_EQ(s.frostTone, FrostTone::light);
    EXPECT_EQ(s.glassDepth, GlassDepth::soft);
    EXPECT_EQ(s.trackingMode, WindowTrackingMode::smooth);
    EXPECT_EQ(s.ignoredApps, QSet<QString>{"org.example.mail"});
    EXPECT_EQ(s.companionApps, QSet<QString>{"org.example.notes"});
}

TEST(StoredSettings, MigrationFillsOnlyMissingListedKeys) {
    // The predecessor mixes listed keys, keys that the current settings know but the migration
    // leaves out, and an unknown key.
    const MemorySettingsStore predecessor(QJsonObject{
        {"isEnabled", true},
        {"preset", "Deep"},
        {"tintHex", "#546B83"},
        {"dimOpacity", "not a number"},
        {"ignoredApps", QJsonArray{"org.example.chat"}},
        {"movementMode", "Glide"},
        {"presetCustomized", true},
        {"trackingMode", "Smooth"},
        {"compatibilityMode", true},
        {"somethingElse", 1},
    });
    // The two stores disagree on isEnabled on purpose, so the result shows which one was used.
    MemorySettingsStore standard(QJsonObject{{"isEnabled", false}});

    // Migration has to run before the values are read, since the fields checked below already hold
    // the copied ones.
    const OmbryStoredSettings s = OmbryStoredSettings::load(standard, &predecessor);

    // Copied unchanged, whatever the type, in the order of the migration list.
    EXPECT_EQ(standard.writtenKeys(),
              (QStringList{"preset", "dimOpacity", "tintHex", "ignoredApps", "movementMode"}));
    EXPECT_EQ(standard.values().value("preset"), "Deep");
    EXPECT_EQ(standard.values().value("tintHex"), "#546B83");
    EXPECT_EQ(standard.values().value("dimOpacity"), "not a number");
    EXPECT_EQ(standard.values().value("movementMode"), "Glide");
    // These keys exist in the predecessor, so their absence here shows that copying goes by a list
    // and not by whatever the old store contains.
    for (const char* key :
         {"presetCustomized", "trackingMode", "compatibilityMode", "somethingElse"}) {
        EXPECT_FALSE(standard.object(key).has_value()) << key;
    }

    EXPECT_FALSE(s.isEnabled); // the user's own value wins
    EXPECT_EQ(s.preset, OmbryPreset::deep);
    EXPECT_EQ(s.tintHex, "#546B83");
    // The copied text is read by the same rules as any stored value, so a non-number ends up as
    // the default.
    EXPECT_EQ(s.dimOpacity, 0.24);
    EXPECT_FALSE(s.presetCustomized);
    EXPECT_EQ(s.trackingMode, WindowTrackingMode::locked);
    EXPECT_FALSE(s.compatibilityMode);
    EXPECT_EQ(s.ignoredApps, QSet<QString>{"org.example.chat"});

    // A second start copies nothing and loads the same values.
    standard.clearWrites();
    EXPECT_EQ(OmbryStoredSettings::load(standard, &predecessor), s);
    EXPECT_TRUE(standard.writes().isEmpty());
    EXPECT_TRUE(predecessor.writes().isEmpty());
}

TEST(StoredSettings, MigrationNeverOverwritesChangedKeys) {
    const MemorySettingsStore predecessor(QJsonObject{{"preset", "Deep"}, {"tintHex", "#546B83"}});
    MemorySettingsStore standard;
    migrateLegacyPreferences(standard, &predecessor);
    // Stands for a change made by the user after the first migration, which a later start must
    // respect.
    standard.setString(OmbrySettingsKeys::preset, "Studio");
    standard.clearWrites();

    migrateLegacyPreferences(standard, &predecessor);
    EXPECT_TRUE(standard.writes().isEmpty());
    // load migrates once more, and the changed preset must survive that as well.
    EXPECT_EQ(OmbryStoredSettings::load(standard, &predecessor).preset, OmbryPreset::studio);

    // Without a predecessor the migration is skipped.
    MemorySettingsStore empty;
    migrateLegacyPreferences(empty, nullptr);
    EXPECT_TRUE(empty.writes().isEmpty());
}
