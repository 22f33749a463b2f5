/*
 * Exercises a key-value settings store kept in one JSON file, from opening and saving to files
 * that are broken, unreadable, linked or shared. A test prepares the file, opens a store on it,
 * calls setters, which save straight away, and then reads the disk directly, so that a value held
 * only in memory cannot pass as saved. Opening classifies the file, and the first write acts on
 * that: a malformed file is moved aside, an unreadable one is left alone. Where messages are
 * counted, the capture of stderr has to start before the calls that may report.
 */
#include "SettingsTestEnvironment.h"

#include "platform/JsonFileSettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <unistd.h>

namespace {

using Env = SettingsTestEnvironment;
using LoadState = JsonFileSettingsStore::LoadState;

class JsonFileSettingsStoreTest : public ::testing::Test {
protected:
    QString path() const { return env.settingsFolder() + QStringLiteral("/com.example.test.json"); }

    Env env;
};

// Parses the file itself, without the store. Missing or invalid JSON gives an empty object, so a
// comparison with expected values fails instead of crashing.
QJsonObject fileObject(const QString& path) {
    return QJsonDocument::fromJson(Env::readFile(path)).object();
}

} // namespace

TEST_F(JsonFileSettingsStoreTest, ValuesSurviveReopeningWithTheirTypes) {
    {
        // The inner scope destroys this store before the second one opens, so the values below can
        // come only from the file.
        JsonFileSettingsStore store(path());
        EXPECT_EQ(store.loadState(), LoadState::missing);
        store.setBool("flag", false);
        store.setDouble("strength", 0.24);
        // One third has no short decimal form, so an exact match shows that numbers are written
        // with enough digits to restore the same double.
        store.setDouble("third", 1.0 / 3);
        // JSON has one number type, so the integer 3 comes back through storedNumber as 3.0.
        store.setObject("count", 3);
        store.setString("tint", QString::fromUtf8("#B99F84 — Sand…"));
        store.setStringArray("apps", {"org.example.a", "org.example.b"});
        store.setString("gone", "soon");
        store.removeObject("gone");
        // Removing a key that was never set has to be harmless.
        store.removeObject("never-there");
    }
    const JsonFileSettingsStore reopened(path());
    EXPECT_EQ(reopened.loadState(), LoadState::loaded);
    // A stored false is a value of its own and differs from a missing key, which gives no value.
    EXPECT_EQ(reopened.storedBool("flag"), false);
    EXPECT_EQ(reopened.storedNumber("strength"), 0.24);
    EXPECT_EQ(reopened.storedNumber("third"), 1.0 / 3);
    EXPECT_EQ(reopened.storedNumber("count"), 3.0);
    EXPECT_EQ(reopened.stringForKey("tint"), QString::fromUtf8("#B99F84 — Sand…"));
    EXPECT_EQ(reopened.stringArrayForKey("apps"), (QStringList{"org.example.a", "org.example.b"}));
    EXPECT_FALSE(reopened.object("gone").has_value());
    QStringList keys = reopened.keys();
    // The order of keys is not part of the promise, so both sides are compared sorted.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"apps", "count", "flag", "strength", "third", "tint"}));
}

TEST_F(JsonFileSettingsStoreTest, WritesReplaceTheFileAtomicallyAndPrivately) {
    const QString nested = env.configHome() + QStringLiteral("/deeper/ulvenor-ombry/d.json");
    JsonFileSettingsStore store(nested);
    EXPECT_FALSE(QFileInfo::exists(nested)); // opening creates nothing
    // Many writes in a row would leave stray temporary files behind if a replacement did not clean
    // up. The last value written is 19 / 10.0, which is 1.9.
    for (int i = 0; i < 20; ++i) {
        store.setDouble("value", i / 10.0);
    }
    EXPECT_TRUE(store.lastWriteSucceeded());
    EXPECT_EQ(Env::entries(QFileInfo(nested).absolutePath()), QStringList{"d.json"});
    EXPECT_EQ(Env::mode(nested), 0600u);
    EXPECT_EQ(Env::mode(QFileInfo(nested).absolutePath()), 0700u);
    // The store creates the missing folders itself, and the private mode applies to the
    // intermediate one as well as to the last.
    EXPECT_EQ(Env::mode(env.configHome() + "/deeper"), 0700u);
    EXPECT_EQ(fileObject(nested), (QJsonObject{{"value", 1.9}}));

    // An existing file with looser permissions is tightened by the next write.
    QFile::setPermissions(nested, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    store.setBool("flag", true);
    EXPECT_EQ(Env::mode(nested), 0600u);
}

TEST_F(JsonFileSettingsStoreTest, MalformedFilesAreKeptAsideBeforeTheFirstWrite) {
    struct Row {
        const char* name;
        QByteArray content;
    };
    // A file of zero length counts as malformed and not as missing. The binary row gives its
    // length of 5 explicitly, because the leading zero byte would otherwise end the string.
    const Row rows[] = {
        {"not JSON", "{\"isEnabled\": tru"},
        {"array", "[1, 2, 3]"},
        {"string", "\"hello\""},
        {"empty", ""},
        {"binary", QByteArray("\x00\xff\xfe{}", 5)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = env.settingsFolder() + "/" + row.name + ".json";
        Env::writeFile(file, row.content);

        JsonFileSettingsStore store(file);
        EXPECT_EQ(store.loadState(), LoadState::malformed);
        EXPECT_FALSE(store.loadProblem().isEmpty());
        EXPECT_TRUE(store.keys().isEmpty());
        EXPECT_EQ(Env::readFile(file), row.content); // reading alone changes nothing

        ::testing::internal::CaptureStderr();
        store.setBool("isEnabled", false);
        // The second write finds the bad file already moved, so it must neither move the new file
        // nor print another line.
        store.setBool("compatibilityMode", true);
        const std::string err = ::testing::internal::GetCapturedStderr();

        ASSERT_FALSE(store.quarantinePath().isEmpty());
        EXPECT_TRUE(store.quarantinePath().startsWith(file + ".corrupt-"));
        // The copy has to match byte for byte, since it is all that remains of the user's
        // settings.
        EXPECT_EQ(Env::readFile(store.quarantinePath()), row.content);
        EXPECT_EQ(fileObject(file),
                  (QJsonObject{{"isEnabled", false}, {"compatibilityMode", true}}));
        // Exactly one line, saying where the file went.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // A search from the end that may start only at position 0 succeeds just when the text
        // begins with the prefix.
        EXPECT_EQ(err.rfind("[OMBRY] ", 0), 0u) << err;
        EXPECT_NE(err.find(store.quarantinePath().toStdString()), std::string::npos) << err;
    }
}

TEST_F(JsonFileSettingsStoreTest, OversizedFileIsMalformed) {
    // Spaces before an object are valid JSON, so the size is the only reason to reject this file:
    // it is two bytes over the limit.
    QByteArray big(JsonFileSettingsStore::maxFileSize, ' ');
    big.append("{}");
    Env::writeFile(path(), big);
    JsonFileSettingsStore store(path());
    EXPECT_EQ(store.loadState(), LoadState::malformed);
    store.setBool("flag", true);
    // The oversized file is moved aside whole, not cut down to the limit.
    EXPECT_EQ(QFileInfo(store.quarantinePath()).size(), big.size());
    EXPECT_EQ(fileObject(path()), (QJsonObject{{"flag", true}}));
}

TEST_F(JsonFileSettingsStoreTest, TwoBadFilesInOneSecondKeepBothCopies) {
    Env::writeFile(path(), "first");
    JsonFileSettingsStore first(path());
    first.setBool("a", true);
    // The first store has moved its bad file away, so a second bad file can appear under the same
    // path. Its copy needs another name even when both moves share one time stamp, or the first
    // copy would be lost.
    Env::writeFile(path(), "second");
    JsonFileSettingsStore second(path());
    second.setBool("b", true);
    ASSERT_FALSE(first.quarantinePath().isEmpty());
    ASSERT_FALSE(second.quarantinePath().isEmpty());
    EXPECT_NE(first.quarantinePath(), second.quarantinePath());
    EXPECT_EQ(Env::readFile(first.quarantinePath()), "first");
    EXPECT_EQ(Env::readFile(second.quarantinePath()), "second");
}

TEST_F(JsonFileSettingsStoreTest, ReadOnlyStoreNeverTouchesItsFile) {
    const QByteArray good = R"({"preset": "Deep"})";
    const QByteArray bad = "{oops";
    // Both contents matter: the good file could be changed by a save, the bad one by being moved
    // aside.
    for (const QByteArray& content : {good, bad}) {
        Env::writeFile(path(), content);
        JsonFileSettingsStore store(path(), JsonFileSettingsStore::Access::readOnly);
        store.setString("preset", "Studio");
        store.removeObject("preset");
        store.setBool("other", true);
        EXPECT_EQ(store.storedBool("other"), true); // held in memory only
        EXPECT_EQ(Env::readFile(path()), content);
        // No moved copy and no temporary file may appear either.
        EXPECT_EQ(Env::entries(env.settingsFolder()), QStringList{"com.example.test.json"});
    }
}

TEST_F(JsonFileSettingsStoreTest, SymbolicLinkIsFollowedNotReplaced) {
    const QString target = env.configHome() + "/dotfiles/ombry.json";
    Env::writeFile(target, R"({"preset": "Deep"})");
    QDir().mkpath(env.settingsFolder());
    ASSERT_TRUE(QFile::link(target, path()));

    JsonFileSettingsStore store(path());
    EXPECT_EQ(store.stringForKey("preset"), "Deep");
    store.setString("tintHex", "#546B83");
    // Renaming a new file over the link would replace the link itself, so the store has to write
    // at the place the link leads to.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(fileObject(target), (QJsonObject{{"preset", "Deep"}, {"tintHex", "#546B83"}}));
}

TEST_F(JsonFileSettingsStoreTest, ChainOfLinksIsWrittenAtItsFinalTarget) {
    // settings → middle (relative) → dotfiles/ombry.json
    const QString target = env.configHome() + "/dotfiles/ombry.json";
    const QString middle = env.configHome() + "/middle.json";
    Env::writeFile(target, R"({"preset": "Deep"})");
    QDir().mkpath(env.settingsFolder());
    // Made with symlink so that the relative text is stored as given. Such a target counts from
    // the folder holding the link, not from the current folder, so resolving it any other way
    // would miss the file.
    ASSERT_EQ(::symlink("dotfiles/ombry.json", QFile::encodeName(middle).constData()), 0);
    ASSERT_TRUE(QFile::link(middle, path()));

    JsonFileSettingsStore store(path());
    EXPECT_EQ(store.stringForKey("preset"), "Deep");
    store.setString("tintHex", "#546B83");
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    // Following one step only would write over this link and leave the real target unchanged.
    EXPECT_TRUE(QFileInfo(middle).isSymLink()) << "the middle link was replaced by a file";
    EXPECT_EQ(fileObject(target), (QJsonObject{{"preset", "Deep"}, {"tintHex", "#546B83"}}));
}

TEST_F(JsonFileSettingsStoreTest, StaleTemporaryFilesOfKilledWritesAreRemovedAtOpening) {
    QDir().mkpath(env.settingsFolder());
    const QString folder = env.settingsFolder();
    // A temporary name is a dot, the settings file's name, ".tmp-" and six characters. The other
    // three files each differ in one respect: age, settings file, or length of the suffix.
    const QString stale = folder + "/.com.example.test.json.tmp-Ab12Cd";
    const QString fresh = folder + "/.com.example.test.json.tmp-Zz99Yy";
    const QString otherFile = folder + "/.com.example.other.json.tmp-Ab12Cd";
    const QString notOurs = folder + "/.com.example.test.json.tmp-toolongname";
    for (const QString& file : {stale, fresh, otherFile, notOurs}) {
        Env::writeFile(file, "{");
    }
    // Ten minutes beyond the age limit, so that the time the test takes cannot matter.
    const QDateTime old = QDateTime::currentDateTime().addSecs(
        -JsonFileSettingsStore::staleTemporaryAgeSeconds - 600);
    // The fresh file is left out and keeps its current time. The two foreign names are aged as
    // well, so only their names can save them from removal.
    for (const QString& file : {stale, otherFile, notOurs}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }

    { JsonFileSettingsStore readOnly(path(), JsonFileSettingsStore::Access::readOnly); }
    EXPECT_TRUE(QFileInfo::exists(stale)) << "a read-only store removed a file";

    // Opening alone does the cleaning; no write is needed.
    JsonFileSettingsStore store(path());
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(fresh)) << "a write in progress may own it";
    EXPECT_TRUE(QFileInfo::exists(otherFile));
    EXPECT_TRUE(QFileInfo::exists(notOurs));
}

TEST_F(JsonFileSettingsStoreTest, FailedWritesKeepValuesAndReportOnce) {
    JsonFileSettingsStore store(path());
    store.setBool("first", true);
    // A folder where the file should be makes every replacement fail, even
    // for the superuser.
    ASSERT_EQ(fileObject(path()), (QJsonObject{{"first", true}}));
    ASSERT_TRUE(QFile::remove(path()));
    // A file cannot be renamed over a folder, so every save fails from here on, while the store
    // still holds its values.
    ASSERT_TRUE(QDir().mkdir(path()));

    ::testing::internal::CaptureStderr();
    store.setBool("second", true);
    store.setBool("third", true);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store.lastWriteSucceeded());
    // Two saves failed, but the same problem is printed once.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("[OMBRY] ", 0), 0u) << err;
    EXPECT_EQ(store.storedBool("third"), true);
    // The one entry is the folder made above; the failed saves have removed their temporary files.
    EXPECT_EQ(Env::entries(env.settingsFolder()), QStringList{"com.example.test.json"});

    // Once writing works again, everything held reaches the file.
    ASSERT_TRUE(QDir().rmdir(path()));
    // The save writes everything held, so the two values from the failed attempts reach the file
    // together with the new one.
    store.setBool("fourth", true);
    EXPECT_TRUE(store.lastWriteSucceeded());
    EXPECT_EQ(fileObject(path()),
              (QJsonObject{{"first", true}, {"second", true}, {"third", true}, {"fourth", true}}));
    EXPECT_EQ(Env::entries(env.settingsFolder()), QStringList{"com.example.test.json"});
}

// A file of the user's own that cannot be opened is not broken: it stays
// where it is, untouched, nothing is saved over it, and the problem is told.
// Once it can be read again, its values come back with this run's changes.
TEST_F(JsonFileSettingsStoreTest, UnreadableFileIsLeftAloneAndReported) {
    // The superuser can read a file without any permissions, so the unreadable state cannot be
    // produced for that user.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    Env::writeFile(path(), R"({"preset": "Deep", "tint": "#112233"})");
    QFile::setPermissions(path(), QFile::Permissions());
    ::testing::internal::CaptureStderr();
    JsonFileSettingsStore store(path());
    int problemsSeen = 0;
    // Set after opening, when the problem is already known. The two failing saves that follow are
    // the same problem, so the count stays at 0.
    store.setProblemObserver([&] { ++problemsSeen; });
    EXPECT_EQ(store.loadState(), LoadState::unreadable);
    store.setBool("flag", true);
    store.setString("preset", "Soft");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
    EXPECT_FALSE(store.lastWriteSucceeded());
    EXPECT_TRUE(store.quarantinePath().isEmpty());
    EXPECT_EQ(Env::entries(env.settingsFolder()), QStringList{"com.example.test.json"});
    ASSERT_TRUE(store.problem().has_value());
    EXPECT_EQ(store.problem()->kind, OmbrySettingsProblem::Kind::unreadable);
    EXPECT_EQ(store.problem()->path, path());
    EXPECT_EQ(problemsSeen, 0) << "the same problem is not announced again";
    EXPECT_EQ(store.stringForKey("preset"), "Soft"); // held in memory

    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(Env::readFile(path()), R"({"preset": "Deep", "tint": "#112233"})");
    // This save can read the file again and merges: tint comes from the file, Soft replaces Deep
    // because it was changed in this run, and flag and strength are added.
    store.setDouble("strength", 0.5);
    EXPECT_TRUE(store.lastWriteSucceeded());
    EXPECT_FALSE(store.problem().has_value());
    // The one call announces that the problem has gone, so the observer hears of endings too.
    EXPECT_EQ(problemsSeen, 1);
    EXPECT_EQ(
        fileObject(path()),
        (QJsonObject{{"preset", "Soft"}, {"tint", "#112233"}, {"flag", true}, {"strength", 0.5}}));
}

// What cannot be saved, and a file moved aside, are told through problem();
// a save that works again clears a save problem but not the move.
TEST_F(JsonFileSettingsStoreTest, ProblemsAreToldThroughTheStore) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> arrange;
        // Empty when no problem is expected.
        std::optional<OmbrySettingsProblem::Kind> kind;
    };
    // Each arrangement runs before the store opens. The folder row puts a folder at the very path
    // of the file, which makes saving fail.
    const Case cases[] = {
        {"fine", [](const QString&) {}, std::nullopt},
        {"folder in the way", [](const QString& file) { QDir().mkpath(file); },
         OmbrySettingsProblem::Kind::notSaved},
        {"not JSON", [](const QString& file) { Env::writeFile(file, "{oops"); },
         OmbrySettingsProblem::Kind::movedAside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = env.settingsFolder() + "/" + c.name + ".json";
        c.arrange(file);
        JsonFileSettingsStore store(file);
        int told = 0;
        store.setProblemObserver([&] { ++told; });
        ::testing::internal::CaptureStderr();
        store.setBool("a", true);
        store.setBool("b", true);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(store.problem() ? std::optional(store.problem()->kind) : std::nullopt, c.kind);
        // Two writes are made in each case, so a count of 1 shows that a lasting problem is
        // announced once and not per save.
        EXPECT_EQ(told, c.kind ? 1 : 0);
        if (c.kind == OmbrySettingsProblem::Kind::movedAside) {
            // The path names the copy, where the user's old settings now are, and not the original
            // place.
            EXPECT_EQ(store.problem()->path, store.quarantinePath());
        }
    }
}

// Two instances (two displays) share one file: what one writes survives the
// other's next save, key by key, removals included.
TEST_F(JsonFileSettingsStoreTest, WritesOfAnotherProcessAreMergedByKey) {
    JsonFileSettingsStore mine(path());
    mine.setString("preset", "Deep");
    mine.setBool("isEnabled", true);
    mine.setString("tint", "#000000");

    // Opened after three saves, this store starts with all three keys, then changes one, adds one
    // and removes one.
    JsonFileSettingsStore theirs(path());
    theirs.setString("preset", "Soft");
    theirs.setStringArray("ignoredApps", {"org.example.editor"});
    theirs.removeObject("tint");

    // My next change is only mine: theirs stay.
    mine.setBool("isEnabled", false);
    EXPECT_EQ(fileObject(path()), (QJsonObject{{"preset", "Soft"},
                                               {"isEnabled", false},
                                               {"ignoredApps", QJsonArray{"org.example.editor"}}}));
    // Saving also takes over what the other store wrote, so the values in memory match the file
    // afterwards.
    EXPECT_EQ(mine.stringForKey("preset"), "Soft");

    // A key both changed goes to the later writer; the file stays one object.
    theirs.setString("preset", "Clear");
    mine.setString("preset", "Mist");
    // The second store last wrote Clear, but that change is already saved and no longer its own to
    // repeat, so Mist survives this write.
    theirs.setBool("hotkey", true);
    EXPECT_EQ(fileObject(path()), (QJsonObject{{"preset", "Mist"},
                                               {"isEnabled", false},
                                               {"hotkey", true},
                                               {"ignoredApps", QJsonArray{"org.example.editor"}}}));
    EXPECT_EQ(Env::entries(env.settingsFolder()), QStringList{"com.example.test.json"});
    EXPECT_EQ(Env::mode(path()), 0600u);
}
