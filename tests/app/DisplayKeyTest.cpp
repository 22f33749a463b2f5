// Every spelling of one display names one instance socket; different
// servers stay apart.
#include "app/core/OmbryDisplayKey.h"

#include <QSysInfo>

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* display;
    const char* canonical;
};

TEST(DisplayKey, SpellingsOfOneServerMeet) {
    const KeyCase cases[] = {
        // The local display 5, however it is written.
        {":5", ":5"},
        {":5.0", ":5"},
        {":5.1", ":5"},
        {":05", ":5"},
        {"unix:5", ":5"},
        {"unix:5.0", ":5"},
        {"UNIX:5", ":5"},
        {"localhost:5", ":5"},
        {"LocalHost:5.2", ":5"},
        {"127.0.0.1:5", ":5"},
        {"::1:5", ":5"},
        {"[::1]:5", ":5"},
        {"unix/:5", ":5"},
        {"local/:5", ":5"},
        {"tcp/localhost:5", ":5"},
        {"inet6/::1:5.0", ":5"},
        {" :5 ", ":5"},
        // Other servers keep apart from it and from each other.
        {":50", ":50"},
        {":0", ":0"},
        {"Remote.example:5", "remote.example:5"},
        {"tcp/remote.example:5.0", "remote.example:5"},
        {"10.0.0.2:5", "10.0.0.2:5"},
        // Not a display name we read: kept whole, so it still names one thing.
        {"host::5", "host::5"},
        {"/tmp/launch-x/org.x:0", "/tmp/launch-x/org.x:0"},
        {":5.x", ":5.x"},
        {":x", ":x"},
        {"wayland-0", "wayland-0"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OmbryDisplayKey::canonical(QString::fromUtf8(c.display)),
                  QString::fromUtf8(c.canonical))
            << c.display;
    }
}

TEST(DisplayKey, ThisHostsOwnNameIsLocal) {
    const QString self = QSysInfo::machineHostName();
    if (self.isEmpty()) {
        GTEST_SKIP() << "no host name";
    }
    EXPECT_EQ(OmbryDisplayKey::canonical(self + ":7.0"), ":7");
    EXPECT_EQ(OmbryDisplayKey::canonical(self.toUpper() + ":7"), ":7");
}

TEST(DisplayKey, FileWordsAreSafeAndShared) {
    // The local form keeps the word instances used before: ":5" → "_5".
    EXPECT_EQ(OmbryDisplayKey::fileWord(":5"), "_5");
    EXPECT_EQ(OmbryDisplayKey::fileWord("unix:5.0"), "_5");
    EXPECT_EQ(OmbryDisplayKey::fileWord("remote.example:5"), "remote.example_5");
    EXPECT_EQ(OmbryDisplayKey::fileWord(""), "none");
    // No path separator or parent step survives, and the word stays short.
    const QString hostile = OmbryDisplayKey::fileWord("../../etc/" + QString(200, 'a') + "/x:1");
    EXPECT_FALSE(hostile.contains('/'));
    EXPECT_LE(hostile.size(), 64);
}

} // namespace
