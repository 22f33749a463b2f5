/*
 * Covers how settings are read, recorded and located. The typed readings and the write log are
 * tested on MemorySettingsStore, without touching the disk. The folder and shared store tests
 * create an Env first, since they depend on XDG_CONFIG_HOME and HOME, which belong to the whole
 * process. The shared stores keep their state between calls, so files changed by hand only count
 * after SettingsStore::resetShared().
 */
#include "SettingsTestEnvironment.h"

#include "platform/JsonFileSettingsStore.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsLocation.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

namespace {

using Env = SettingsTestEnvironment;

// A QJsonDocument holds only an array or an object at its root, so the value is wrapped: 1 shows
// as [1].
std::string show(const QJsonValue& value) {
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

// Contrasts the lenient boolForKey with the strict readings, which return nothing for a value of
// another type. The number 1 reads as true through boolForKey, while storedBool is empty and
// storedNumber gives 1.0. Strings work the same way: "0.5" reads as true and "banana" as false,
// yet neither counts as a stored bool or number.
TEST(SettingsStoreReadings, TypedReadingsAcceptOnlyTheirType) {
    struct Row {
        QJsonValue stored;
        bool boolReading;
        std::optional<bool> storedBool;
        std::optional<double> storedNumber;
        std::optional<QString> string;
        std::optional<QStringList> strings;
    };
    // An empty {} in the optional columns means no value. That differs from QStringList{}: an
    // empty array is a valid, empty list, while an array with one non-string element gives no list
    // at all.
    const Row rows[] = {
        {true, true, true, {}, {}, {}},
        {false, false, false, {}, {}, {}},
        {1, true, {}, 1.0, {}, {}},
        {0, false, {}, 0.0, {}, {}},
        {-2.5, true, {}, -2.5, {}, {}},
        {"YES", true, {}, {}, "YES", {}},
        {"yes", true, {}, {}, "yes", {}},
        {" True ", true, {}, {}, " True ", {}},
        {"1", true, {}, {}, "1", {}},
        {"0.5", true, {}, {}, "0.5", {}},
        {"0", false, {}, {}, "0", {}},
        {"NO", false, {}, {}, "NO", {}},
        {"false", false, {}, {}, "false", {}},
        {"banana", false, {}, {}, "banana", {}},
        {"", false, {}, {}, "", {}},
        {QJsonArray{}, false, {}, {}, {}, QStringList{}},
        {QJsonArray{"a", "b"}, false, {}, {}, {}, QStringList{"a", "b"}},
        {QJsonArray{"a", 1}, false, {}, {}, {}, {}},
        {QJsonObject{{"a", "b"}}, false, {}, {}, {}, {}},
        {QJsonValue::Null, false, {}, {}, {}, {}},
    };
    for (const Row& row : rows) {
        // Adds the stored value to any failure message in this pass, since the key is "k" for
        // every row.
        SCOPED_TRACE(show(row.stored));
        const MemorySettingsStore store(QJsonObject{{"k", row.stored}});
        EXPECT_EQ(store.boolForKey("k"), row.boolReading);
        EXPECT_EQ(store.storedBool("k"), row.storedBool);
        EXPECT_EQ(store.storedNumber("k"), row.storedNumber);
        EXPECT_EQ(store.stringForKey("k"), row.string);
        EXPECT_EQ(store.stringArrayForKey("k"), row.strings);
    }
    // A key that is absent reads as false through boolForKey and as no value through the others.
    const MemorySettingsStore empty;
    EXPECT_FALSE(empty.boolForKey("k"));
    EXPECT_FALSE(empty.object("k").has_value());
    EXPECT_FALSE(empty.storedNumber("k").has_value());
}

// The values given to the constructor are not logged as writes. A removal is logged like a write,
// but its entry has no value, which tells it apart from a set.
TEST(SettingsStoreReadings, MemoryStoreRecordsWrites) {
    MemorySettingsStore store(QJsonObject{{"seed", 1}});
    EXPECT_TRUE(store.writes().isEmpty());
    store.setDouble("a", 0.5);
    store.setStringArray("b", {"x"});
    store.removeObject("seed");
    EXPECT_EQ(store.writtenKeys(), (QStringList{"a", "b", "seed"}));
    EXPECT_FALSE(store.writes().last().value.has_value());
    EXPECT_EQ(store.values(), (QJsonObject{{"a", 0.5}, {"b", QJsonArray{"x"}}}));
    // Non-finite numbers survive in memory.
    store.setDouble("inf", std::numeric_limits<double>::infinity());
    EXPECT_EQ(store.storedNumber("inf"), std::numeric_limits<double>::infinity());
}

// An absolute XDG_CONFIG_HOME is used, with a trailing slash dropped. A relative, empty or unset
// one falls back to .config under HOME, so "relative/config" gives the same folder as no variable
// at all.
TEST(SettingsLocationTest, FolderFollowsXdgConfigHome) {
    Env env; // sets XDG_CONFIG_HOME and HOME
    const QString home = QDir::cleanPath(env.configHome() + "/home");
    struct Row {
        std::optional<QByteArray> xdg;
        QString folder;
    };
    const Row rows[] = {
        {env.configHome().toUtf8(), env.configHome() + "/ulvenor-ombry"},
        {QByteArray("/tmp/elsewhere/"), "/tmp/elsewhere/ulvenor-ombry"},
        {QByteArray("relative/config"), home + "/.config/ulvenor-ombry"},
        {QByteArray(""), home + "/.config/ulvenor-ombry"},
        {std::nullopt, home + "/.config/ulvenor-ombry"},
    };
    for (const Row& row : rows) {
        // Unset and empty are separate rows, so the variable has to be removed here rather than
        // set to an empty string.
        if (row.xdg) {
            qputenv("XDG_CONFIG_HOME", *row.xdg);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
        EXPECT_EQ(SettingsLocation::folder(), row.folder) << row.folder.toStdString();
        EXPECT_EQ(SettingsLocation::fileForDomain("com.ulvenor.ombry"),
                  row.folder + "/com.ulvenor.ombry.json");
    }
    qputenv("XDG_CONFIG_HOME", "/x");
    // The slash in the domain becomes an underscore, so "../evil" turns into the file name
    // ".._evil.json" and stays inside the folder.
    EXPECT_EQ(SettingsLocation::fileForDomain("../evil"), "/x/ulvenor-ombry/.._evil.json");
}

// Walks through the shared stores in one sequence, where later steps build on the files left by
// earlier ones. Keep the order when adding checks.
TEST(SharedSettingsStores, StandardAndPredecessorLiveInTheConfigFolder) {
    Env env;
    const QString ownFile = env.settingsFolder() + "/com.ulvenor.ombry.json";
    const QString oldFile = env.settingsFolder() + "/com.ulvenor.vorla.json";

    EXPECT_EQ(SettingsStore::predecessor(), nullptr); // no file: nothing to migrate
    // The file is read back straight after setBool, so the write must have reached the disk by the
    // time the call returns.
    SettingsStore::standard().setBool("isEnabled", false);
    EXPECT_EQ(QJsonDocument::fromJson(Env::readFile(ownFile)).object(),
              (QJsonObject{{"isEnabled", false}}));

    // A fresh process (simulated by forgetting the shared stores) finds both
    // files; a predecessor file that is not a JSON object counts as none.
    Env::writeFile(oldFile, "{broken");
    SettingsStore::resetShared();
    EXPECT_EQ(SettingsStore::predecessor(), nullptr);
    const QByteArray old = R"({"preset": "Deep"})";
    Env::writeFile(oldFile, old);
    SettingsStore::resetShared();
    // The value comes from the file written before the reset, which shows that it was loaded again
    // from disk.
    EXPECT_EQ(SettingsStore::standard().storedBool("isEnabled"), false);
    ASSERT_NE(SettingsStore::predecessor(), nullptr);
    EXPECT_EQ(SettingsStore::predecessor()->stringForKey("preset"), "Deep");

    // An installed store replaces the file-backed one.
    auto memory = std::make_shared<MemorySettingsStore>();
    // The test keeps its own shared pointer so that it can inspect the write log afterwards.
    SettingsStore::setStandard(memory);
    SettingsStore::standard().setBool("isEnabled", true);
    EXPECT_EQ(memory->writtenKeys(), QStringList{"isEnabled"});
    // The file still says false after true was set, so the write went to the installed store
    // alone.
    EXPECT_EQ(QJsonDocument::fromJson(Env::readFile(ownFile)).object(),
              (QJsonObject{{"isEnabled", false}}));
    EXPECT_EQ(Env::readFile(oldFile), old);
}
