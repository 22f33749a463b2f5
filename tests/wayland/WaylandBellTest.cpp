// The alert's route on Wayland: the first available of the event-sound
// player, a notification service that plays sounds, a theme file through an
// audio player; silence otherwise. And the chosen player is really run.
#include "platform/wayland/WaylandBell.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using Kind = WaylandBellRoute::Kind;

// Makes an executable script named name in folder that runs body.
void makeProgram(const QString& folder, const QString& name, const QByteArray& body = "exit 0") {
    QFile file(QDir(folder).filePath(name));
    // In a helper, ASSERT_TRUE returns from the helper only: the test is marked as failed but its
    // caller goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body + "\n");
    // Closing flushes QFile's buffer, so the whole script is on disk before anything runs it.
    file.close();
    // Without the execute bit the file could not be run as a program.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(WaylandBellTest, PicksTheFirstRouteTheSessionOffers) {
    QTemporaryDir all;
    QTemporaryDir playersOnly;
    // Holds no program, only the sound file made below, so a search path of just this folder means
    // there is no player.
    QTemporaryDir nothing;
    ASSERT_TRUE(all.isValid() && playersOnly.isValid() && nothing.isValid());
    for (const char* name : {"canberra-gtk-play", "pw-play", "paplay"}) {
        makeProgram(all.path(), QString::fromLatin1(name));
    }
    makeProgram(playersOnly.path(), QStringLiteral("paplay"));
    // An empty file will do, because this test picks routes and plays nothing.
    QFile sound(QDir(nothing.path()).filePath(QStringLiteral("complete.oga")));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.close();
    const QString missing = QDir(nothing.path()).filePath(QStringLiteral("absent.oga"));
    // The absent file comes first, so the theme file rows also show that the search goes on to the
    // next candidate.
    const QStringList sounds{missing, sound.fileName()};
    const QStringList withSound{QStringLiteral("body"), QStringLiteral("sound")};
    const QStringList withoutSound{QStringLiteral("body")};

    struct Case {
        const char* name;
        QStringList paths;
        // nullopt stands for no notification service at all, while a list without "sound" is a
        // service that cannot play one. Both must fall through to the theme file.
        std::optional<QStringList> capabilities;
        QStringList soundFiles;
        Kind kind;
        QString program;
    };
    // The first row offers every kind of route at once, so it shows which wins, and its leading
    // folder without programs shows that the search goes on along the path. The later rows take
    // options away until only silence is left.
    const Case cases[] = {
        {"event-sound player first",
         {nothing.path(), all.path()},
         withSound,
         sounds,
         Kind::eventSound,
         QDir(all.path()).filePath(QStringLiteral("canberra-gtk-play"))},
        {"notification service that plays sounds",
         {playersOnly.path()},
         withSound,
         sounds,
         Kind::notification,
         {}},
        {"service without sounds: theme file through the player",
         {playersOnly.path()},
         withoutSound,
         sounds,
         Kind::soundFile,
         QDir(playersOnly.path()).filePath(QStringLiteral("paplay"))},
        {"no service: theme file",
         {playersOnly.path()},
         std::nullopt,
         sounds,
         Kind::soundFile,
         QDir(playersOnly.path()).filePath(QStringLiteral("paplay"))},
        {"player but no theme file",
         {playersOnly.path()},
         std::nullopt,
         {missing},
         Kind::silent,
         {}},
        {"theme file but no player", {nothing.path()}, withoutSound, sounds, Kind::silent, {}},
        {"empty PATH", {}, std::nullopt, sounds, Kind::silent, {}},
    };
    for (const Case& c : cases) {
        const WaylandBellRoute route =
            WaylandBell::pickRoute(c.paths, c.capabilities, c.soundFiles);
        EXPECT_EQ(route.kind, c.kind) << c.name;
        EXPECT_EQ(route.program, c.program) << c.name;
        // Only the theme file route has its arguments compared here: they must be the existing
        // file, not the absent one listed before it.
        if (c.kind == Kind::soundFile) {
            EXPECT_EQ(route.arguments, QStringList{sound.fileName()}) << c.name;
        }
    }
}

TEST(WaylandBellTest, BeepRunsTheChosenPlayerWithTheThemeSound) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString record = QDir(folder.path()).filePath(QStringLiteral("played"));
    makeProgram(folder.path(), QStringLiteral("canberra-gtk-play"),
                "echo \"$@\" > '" + record.toUtf8() + "'");
    // With no service and no sound files, the event-sound player is the only route left.
    WaylandBell bell(WaylandBell::pickRoute({folder.path()}, std::nullopt, {}));
    ASSERT_EQ(bell.route().kind, Kind::eventSound);
    bell.beep();
    QDeadlineTimer deadline(10000);
    QFile played(record);
    // The player is a separate process, so its result is polled for. The shell creates the file
    // for the redirection before echo writes to it, hence the wait for a size above 0 as well.
    while (!deadline.hasExpired() && (!played.exists() || played.size() == 0)) {
        QThread::msleep(20);
    }
    ASSERT_TRUE(played.open(QIODevice::ReadOnly)) << "the player never ran";
    // echo joins the arguments with spaces and adds a line end, which trimmed() removes. The words
    // and their order are checked, not where one argument ends and the next begins.
    EXPECT_EQ(played.readAll().trimmed(), QByteArray("-i complete -d ULVENOR OMBRY"));
}

} // namespace
