/*
 * Runs the real OMBRY_BINARY as a child process with --print-settings and judges it from outside:
 * exit code, JSON on standard output, notices on standard error, and the files left behind. A test
 * first puts files in the temporary settings folder, then starts the child, which finds that
 * folder through the environment variables it is given. The printed object is compared with the
 * defaults in freshInstall, adjusted where stored values should show. The folder is then checked
 * again, because printing must leave it as it was.
 */
#include "SettingsTestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

using Env = SettingsTestEnvironment;

// exitCode stays -1 when the child timed out or crashed, so checking for 0 covers those cases too.
struct ProbeRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ProbeRun printSettings(const Env& env) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", env.configHome());
    environment.insert("HOME", env.configHome() + "/home");
    // With both display variables gone, the child has to print its settings without a desktop
    // session to connect to.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(OMBRY_BINARY), {"--print-settings"});
    ProbeRun run;
    // Waits up to 60 seconds. After kill() the second wait lets the child really end before the
    // QProcess is destroyed, and the untouched run reports -1 with empty output.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // exitCode() means nothing after a crash, so only a normal exit passes it on.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Compared as a QJsonObject, so key order and spacing in the output don't matter.
const QJsonObject freshInstall = QJsonDocument::fromJson(R"({
    "presetCustomized": false, "isEnabled": true, "preset": "Calm", "dimOpacity": 0.24,
    "backdropMode": "Frosted", "tintHex": "#B99F84", "frostStrength": 0.76,
    "frostTone": "Automatic", "glassDepth": "Dense", "trackingMode": "Locked",
    "compatibilityMode": false, "wholeAppFocus": false, "ignoredApps": [], "companionApps": []
})")
                                     .object();

class PrintSettingsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so a missing binary gives this one
    // message instead of a failed start in printSettings.
    void SetUp() override {
        if (!QFileInfo(QStringLiteral(OMBRY_BINARY)).isExecutable()) {
            FAIL() << "build the ulvenor-ombry target first: " << OMBRY_BINARY;
        }
    }
    QString ownFile() const { return env.settingsFolder() + "/com.ulvenor.ombry.json"; }
    QString oldFile() const { return env.settingsFolder() + "/com.ulvenor.vorla.json"; }

    // gtest builds a new fixture for each test, so each one starts with its own empty folder.
    Env env;
};

} // namespace

TEST_F(PrintSettingsTest, EmptyConfigFolderPrintsFreshInstallDefaults) {
    const ProbeRun run = printSettings(env);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error{};
    const QJsonDocument printed = QJsonDocument::fromJson(run.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(printed.object(), freshInstall);
    EXPECT_TRUE(run.out.contains('\n'));                   // indented
    EXPECT_FALSE(QFileInfo::exists(env.settingsFolder())); // loading wrote nothing
}

// Where both files hold a key, the own file wins: isEnabled prints false although the predecessor
// says true. The predecessor's trackingMode is not carried over, so the expected value stays
// "Locked".
TEST_F(PrintSettingsTest, MigratesThePredecessorAndShowsStoredValues) {
    const QByteArray old = R"({"preset": "Deep", "tintHex": "#546B83", "isEnabled": true,
                               "trackingMode": "Smooth"})";
    Env::writeFile(oldFile(), old);
    Env::writeFile(ownFile(), R"({"isEnabled": false, "ignoredApps": ["b", "a", "b"],
                                  "frostStrength": 3})");

    const ProbeRun run = printSettings(env);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonObject expected = freshInstall;
    expected["preset"] = "Deep";
    expected["tintHex"] = "#546B83";
    expected["isEnabled"] = false;
    // Stored as b, a, b and printed sorted without the duplicate; below, the stored 3 is printed
    // as 1.0.
    expected["ignoredApps"] = QJsonArray{"a", "b"};
    expected["frostStrength"] = 1.0;
    EXPECT_EQ(QJsonDocument::fromJson(run.out).object(), expected);

    // Printing writes nothing: the migration is only announced.
    EXPECT_EQ(Env::readFile(oldFile()), old);
    // The own file keeps its raw list and the 3, so the cleaned values exist only in the printout.
    EXPECT_EQ(QJsonDocument::fromJson(Env::readFile(ownFile())).object(),
              (QJsonObject{{"isEnabled", false},
                           {"ignoredApps", QJsonArray{"b", "a", "b"}},
                           {"frostStrength", 3}}));
    // Hidden files are counted too, so a leftover dot file would also break the count of 2.
    EXPECT_EQ(QDir(env.settingsFolder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_TRUE(run.err.contains("preset, tintHex would be written")) << run.err.toStdString();
}

TEST_F(PrintSettingsTest, CorruptFileGivesDefaultsAndIsLeftAlone) {
    Env::writeFile(ownFile(), "{not json");
    const ProbeRun run = printSettings(env);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(run.out).object(), freshInstall);
    EXPECT_EQ(Env::readFile(ownFile()), "{not json");
    EXPECT_EQ(QDir(env.settingsFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"com.ulvenor.ombry.json"});
    EXPECT_TRUE(run.err.contains("would be moved aside")) << run.err.toStdString();
}

// Nothing can be read from the truncated own file, so preset comes from the predecessor, and both
// notices are expected in the same run.
TEST_F(PrintSettingsTest, CorruptFileWithAPredecessorIsNeitherMovedNorRewritten) {
    Env::writeFile(oldFile(), R"({"preset": "Deep"})");
    Env::writeFile(ownFile(), "[1, 2");
    const ProbeRun run = printSettings(env);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(run.out).object().value("preset"), "Deep");
    EXPECT_EQ(Env::readFile(ownFile()), "[1, 2");
    EXPECT_EQ(QDir(env.settingsFolder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_TRUE(run.err.contains("would be moved aside")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("preset would be written")) << run.err.toStdString();
}
