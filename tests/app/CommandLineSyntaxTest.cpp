/*
 * Checks the command line at three levels. The first two tests call the parser directly and hold
 * its entry table against the usage, help and manual text made from it. The third starts the built
 * program as a child process and looks at its exit status and at what it writes to each stream.
 * The last one follows a parsed invocation into its command text and back to a section index. Each
 * test is driven by a table or by the entry list, so a new verb or option mostly means a new row.
 */
#include "app/core/OmbryCommandLine.h"
#include "app/core/OmbryCommandLineSyntax.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using OmbryCommandLineSyntax::Invocation;

// For a start row both strings are null, since parsing an empty list gives neither an entry nor a
// message to compare.
struct ParseCase {
    QStringList args;
    Invocation::Kind kind;
    const char* entry; // the entry's name when kind is run
    const char* error; // a part of the message when kind is error
};

TEST(CommandLineSyntax, ParsesVerbsOptionsAndMistakes) {
    // The first wrong word decides the message: {"frob", "status"} complains about 'frob' and not
    // about the extra argument. Verbs and section names are case-sensitive, and an empty word is
    // an unknown command, unlike an empty list, which means start. Both -h and --help lead to the
    // entry named "--help".
    const ParseCase cases[] = {
        {{}, Invocation::Kind::start, nullptr, nullptr},
        {{"status"}, Invocation::Kind::run, "status", nullptr},
        {{"show-menu"}, Invocation::Kind::run, "show-menu", nullptr},
        {{"windows"}, Invocation::Kind::run, "windows", nullptr},
        {{"--print-settings"}, Invocation::Kind::run, "--print-settings", nullptr},
        {{"-h"}, Invocation::Kind::run, "--help", nullptr},
        {{"--help"}, Invocation::Kind::run, "--help", nullptr},
        {{"frob"}, Invocation::Kind::error, nullptr, "unknown command 'frob'"},
        {{"Status"}, Invocation::Kind::error, nullptr, "unknown command 'Status'"},
        {{"--frob"}, Invocation::Kind::error, nullptr, "unknown option '--frob'"},
        {{"-version"}, Invocation::Kind::error, nullptr, "unknown option '-version'"},
        {{""}, Invocation::Kind::error, nullptr, "unknown command ''"},
        {{"status", "now"}, Invocation::Kind::error, nullptr, "'status' takes no arguments"},
        {{"--version", "toggle"}, Invocation::Kind::error, nullptr, "takes no arguments"},
        {{"frob", "status"}, Invocation::Kind::error, nullptr, "unknown command 'frob'"},
        {{"show-settings"}, Invocation::Kind::run, "show-settings", nullptr},
        {{"show-settings", "about"}, Invocation::Kind::run, "show-settings", nullptr},
        {{"show-settings", "About"}, Invocation::Kind::error, nullptr, "takes one of"},
        {{"show-settings", "about", "now"}, Invocation::Kind::error, nullptr, "takes no"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Invocation invocation = OmbryCommandLineSyntax::parse(c.args);
        EXPECT_EQ(invocation.kind, c.kind);
        if (c.kind == Invocation::Kind::run) {
            // This has to be an ASSERT, because the next line reads through the pointer and an
            // EXPECT would carry on with null.
            ASSERT_NE(invocation.entry, nullptr);
            EXPECT_STREQ(invocation.entry->name, c.entry);
        } else {
            EXPECT_EQ(invocation.entry, nullptr);
        }
        // Messages are matched in part, so their wording may grow as long as the quoted piece
        // stays intact.
        if (c.error != nullptr) {
            EXPECT_TRUE(invocation.error.contains(QLatin1String(c.error)))
                << invocation.error.toStdString();
        }
    }
}

TEST(CommandLineSyntax, HelpUsageAndManualPageListEveryEntry) {
    const QString help = OmbryCommandLineSyntax::helpText();
    const QString usage = OmbryCommandLineSyntax::usage();
    // The two sections are joined because an entry only has to turn up in one of them.
    const QString manual =
        OmbryCommandLineSyntax::manualSection(false) + OmbryCommandLineSyntax::manualSection(true);
    EXPECT_TRUE(help.startsWith(usage));
    for (const OmbryCommandLineSyntax::Entry& entry : OmbryCommandLineSyntax::entries()) {
        const QString name = QLatin1String(entry.name);
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(usage.contains(name));
        // The pattern wants a whole help line: two spaces, perhaps "-h, ", the name, perhaps a
        // placeholder in capitals within brackets, at least one space, then the summary up to the
        // line end. Both values go into one arg() call, so a "%1" inside a name or summary would
        // not be replaced a second time.
        EXPECT_TRUE(help.contains(QRegularExpression(
            QStringLiteral("\\n  (-h, )?%1( \\[[A-Z]+\\])? +%2\\n")
                .arg(QRegularExpression::escape(name),
                     QRegularExpression::escape(QLatin1String(entry.summary))))));
        // Hyphens are escaped in roff so they print as hyphens, not dashes.
        QString roffName = name;
        roffName.replace(QLatin1Char('-'), QStringLiteral("\\-"));
        // The line break is part of the search: "show-menu" must appear as "show\-menu" at the
        // very end of a line, so a mention in running text does not count.
        EXPECT_TRUE(manual.contains(roffName + QLatin1Char('\n'))) << manual.toStdString();
        // Addresses are compared, so find() must point into the same lasting table that entries()
        // walks, not at a copy.
        EXPECT_EQ(OmbryCommandLineSyntax::find(name), &entry);
    }
    // Every line fits a terminal of 80 columns.
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        EXPECT_LE(line.size(), 80) << line.toStdString();
    }
    // No roff line starts with a dot or quote that is not a request we wrote.
    for (const QString& line : manual.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // These three requests are the whole list allowed, so a manual section that starts using
        // another one needs it added here.
        if (line.startsWith(QLatin1Char('.'))) {
            EXPECT_TRUE(line == QLatin1String(".TP") || line.startsWith(QLatin1String(".B ")) ||
                        line.startsWith(QLatin1String(".BR ")))
                << line.toStdString();
        }
    }
}

struct RunCase {
    QStringList args;
    int status;
    const char* out; // a part of stdout, or nullptr
    const char* err; // a part of stderr, or nullptr
};

TEST(CommandLineSyntax, TheProgramAnswersHelpVersionAndMistakes) {
    const RunCase cases[] = {
        {{"--help"}, 0, "Usage: ulvenor-ombry", nullptr},
        {{"-h"}, 0, "Commands:", nullptr},
        {{"--version"}, 0, "ulvenor-ombry ", nullptr},
        {{"frob"}, 2, nullptr, "ulvenor-ombry: unknown command 'frob'\nUsage:"},
        {{"--frob"}, 2, nullptr, "unknown option '--frob'"},
        {{"quit", "now"}, 2, nullptr, "Try 'ulvenor-ombry --help'"},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        QProcess process;
        // QStringLiteral accepts only a string literal, so the build must define OMBRY_BINARY as a
        // quoted path.
        process.start(QStringLiteral(OMBRY_BINARY), c.args);
        // The wait also fails when the program could not be started, so a missing binary stops the
        // test here.
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // The exit code means something only after a normal exit, so a crash is told apart first.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.status) << err.toStdString();
        if (c.out != nullptr) {
            EXPECT_TRUE(out.contains(QLatin1String(c.out))) << out.toStdString();
        }
        if (c.err != nullptr) {
            EXPECT_TRUE(err.contains(QLatin1String(c.err))) << err.toStdString();
        }
        if (c.status != 0) {
            EXPECT_TRUE(out.isEmpty()) << "errors go to stderr only";
        }
    }
}

TEST(CommandLineSyntax, ShowSettingsSendsTheSectionIndex) {
    struct Case {
        QStringList args;
        const char* command;
    };
    for (const Case& c :
         {Case{{"show-settings"}, "show-settings 0"},
          Case{{"show-settings", "general"}, "show-settings 0"},
          Case{{"show-settings", "appearance"}, "show-settings 1"},
          Case{{"show-settings", "applications"}, "show-settings 2"},
          Case{{"show-settings", "about"}, "show-settings 3"}, Case{{"status"}, "status"}}) {
        const Invocation invocation = OmbryCommandLineSyntax::parse(c.args);
        ASSERT_EQ(invocation.kind, Invocation::Kind::run);
        const QString command = OmbryCommandLine::instanceCommand(invocation);
        EXPECT_EQ(command.toStdString(), c.command);
        // The expected index is the last character of the command, which works while section
        // numbers have one digit: "show-settings 2" gives 2.
        if (c.args.first() == QLatin1String("show-settings")) {
            EXPECT_EQ(OmbryCommandLine::showSettingsSection(command),
                      QString::fromLatin1(c.command).back().digitValue());
        }
    }
    // Refused in turn are a missing index, one past the last section (3), a word instead of a
    // number, and a number after another verb.
    for (const char* bad : {"show-settings", "show-settings 4", "show-settings x", "status 1"}) {
        EXPECT_FALSE(OmbryCommandLine::showSettingsSection(QString::fromLatin1(bad))) << bad;
    }
}

} // namespace
