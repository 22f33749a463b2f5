/*
 * Interprets the program's arguments and produces the usage, help and manual texts, all from the
 * constant tables kEntries and kExitStatuses. parse() looks the first argument up through find()
 * and hands back a pointer into the table, which stays valid as long as the process runs. The text
 * builders walk the same table in row order and separate verbs from options by the leading dash of
 * the name. Nothing here prints or keeps state: each function returns its result and leaves output
 * to the caller.
 */
#include "app/core/OmbryCommandLineSyntax.h"

#include <array>

namespace OmbryCommandLineSyntax {

namespace {

constexpr const char* kProgram = "ulvenor-ombry";

// Row order is listing order. An operand needs its operandValues beside it: parse() accepts only
// values from that list, so an operand without one would have every argument refused. The texts
// are read through QLatin1String, so they must stay plain ASCII; a UTF-8 character would come out
// as several wrong ones.
constexpr std::array kEntries{
    Entry{"show-menu", nullptr, "Open the panel of the running instance.",
          "The way in on desktops without a system tray.", Action::instanceCommand},
    Entry{"show-settings", nullptr, "Open the settings window of the running instance.",
          "SECTION is general (the default), appearance, applications or about.",
          Action::instanceCommand, "[SECTION]", "general|appearance|applications|about"},
    Entry{"status", nullptr, "Print the backdrop status and the locked window.",
          "The first line is the status; the second the locked window as its id, process id "
          "and name, or \"-\"; then key=value lines: whether the shortcut is available, "
          "whether the effect is on, where the glass's blur comes from (glass=) and, when the "
          "glass is flat, why (glassReason=).",
          Action::instanceCommand},
    Entry{"toggle", nullptr, "Switch the effect on or off, like the shortcut.", nullptr,
          Action::instanceCommand},
    Entry{"quit", nullptr, "Quit the running instance.", nullptr, Action::instanceCommand},
    Entry{"windows", nullptr, "List the windows that can be locked.",
          "One line each: window id, process id, size and name, separated by tabs. Needs an X "
          "display; no running instance is needed.",
          Action::listWindows},
    Entry{"--print-settings", nullptr, "Print the settings as they will load, as JSON.",
          "Missing or invalid values appear as their defaults, and the settings of the "
          "predecessor application are taken into account as at start.",
          Action::printSettings},
    Entry{"--version", nullptr, "Print the version.", nullptr, Action::version},
    Entry{"--help", "-h", "Print the commands and options.", nullptr, Action::help},
};

struct ExitStatus {
    int status;
    const char* meaning;
};

// The rows use the header's constants, so the numbers printed in the help and the manual cannot
// differ from those the program returns.
constexpr std::array kExitStatuses{
    ExitStatus{exitSuccess, "Success; also when a second start hands over to the running "
                            "instance."},
    ExitStatus{exitFailure, "Failure: no X or Wayland display, no running instance, or refused."},
    ExitStatus{exitUsage, "An unknown command or option, or too many arguments."},
    ExitStatus{exitNoAnswer, "The running instance did not answer; the command may not "
                             "have been done."},
};

// Only the first character counts: "--version" is an option, while "show-menu" with its inner dash
// is a verb. Names must not be null.
bool isOption(const Entry& entry) {
    return entry.name[0] == '-';
}

// Builds the left column of the help, such as "-h, --help" from alias and name or "show-settings
// [SECTION]" from name and operand. helpText() also measures these labels to find the column
// width.
QString label(const Entry& entry) {
    QString text;
    if (entry.alias != nullptr) {
        text = QLatin1String(entry.alias) + QStringLiteral(", ");
    }
    text += QLatin1String(entry.name);
    if (entry.operand != nullptr) {
        text += QLatin1Char(' ') + QLatin1String(entry.operand);
    }
    return text;
}

/// The values an operand "[a|b|c]" allows.
QStringList operandValues(const Entry& entry) {
    // Null operandValues give an empty list. The values are later compared whole and with case, so
    // "about" matches but "About" and "app" do not.
    return QString::fromLatin1(entry.operandValues).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

/// Escapes text for a roff line: backslashes, hyphens that must stay
/// hyphens, and a leading dot or quote that would start a request.
QString roff(const QString& text) {
    QString out;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\\')) {
            out += QStringLiteral("\\e");
        } else if (ch == QLatin1Char('-')) {
            out += QStringLiteral("\\-");
        } else {
            out += ch;
        }
    }
    // Checked on the finished text, because only the start of a line can be taken for a request.
    // The "\&" prints nothing but keeps the dot or quote from coming first. Only the start of the
    // whole text is guarded, so table texts must not contain line breaks.
    if (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('\''))) {
        out.prepend(QStringLiteral("\\&"));
    }
    return out;
}

} // namespace

std::span<const Entry> entries() {
    return kEntries;
}

// An alias leads to the same row as its name: "-h" and "--help" return the same pointer.
const Entry* find(const QString& name) {
    for (const Entry& entry : kEntries) {
        if (name == QLatin1String(entry.name) ||
            (entry.alias != nullptr && name == QLatin1String(entry.alias))) {
            return &entry;
        }
    }
    return nullptr;
}

Invocation parse(const QStringList& args) {
    Invocation invocation;
    if (args.isEmpty()) {
        return invocation;
    }
    // Set to error first and changed to run only at the very end, so every early return below
    // reports an error without setting the kind again.
    invocation.kind = Invocation::Kind::error;
    const QString& first = args.first();
    invocation.entry = find(first);
    if (invocation.entry == nullptr) {
        invocation.error = first.startsWith(QLatin1Char('-'))
                               ? QStringLiteral("unknown option '%1'").arg(first)
                               : QStringLiteral("unknown command '%1'").arg(first);
        return invocation;
    }
    // "show-settings about" has two arguments and an operand, so "about" is checked and stored.
    // "show-settings" alone skips both branches and runs with an empty operand, which the receiver
    // has to read as the default.
    if (args.size() == 2 && invocation.entry->operand != nullptr) {
        if (!operandValues(*invocation.entry).contains(args.at(1))) {
            // One arg() call with all the values fills the places in a single pass, so a "%1"
            // typed by the user is shown as typed and not replaced in turn.
            invocation.error =
                QStringLiteral("'%1' takes one of %2 (got '%3')")
                    .arg(first, QLatin1String(invocation.entry->operandValues), args.at(1));
            // The lookup had already set the entry; it is cleared because callers may count on it
            // only when kind is run.
            invocation.entry = nullptr;
            return invocation;
        }
        invocation.operand = args.at(1);
    } else if (args.size() > 1) {
        invocation.error =
            QStringLiteral("'%1' takes no arguments (got '%2')").arg(first, args.at(1));
        invocation.entry = nullptr;
        return invocation;
    }
    invocation.kind = Invocation::Kind::run;
    return invocation;
}

QString usage() {
    QStringList verbs;
    QStringList options;
    for (const Entry& entry : kEntries) {
        (isOption(entry) ? options : verbs) << QLatin1String(entry.name);
    }
    // One "[a | b | …]" group per line, wrapped under its bracket so every
    // line fits 80 columns.
    const QString program = QLatin1String(kProgram);
    // The indent is as wide as the lead, the program name and " [" together: 7 + 13 + 2 = 22
    // columns for "Usage: ", which is also where the first name starts.
    auto group = [&](const QString& lead, const QStringList& names) {
        const QString indent(lead.size() + program.size() + 2, QLatin1Char(' '));
        QString text = lead + program + QStringLiteral(" [");
        qsizetype column = text.size();
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString piece =
                names.at(i) + (i + 1 < names.size() ? QStringLiteral(" |") : QStringLiteral("]"));
            // The extra 1 is the space before the piece. Among the verbs, "quit |" ends at column
            // 74; "windows]" would need 74 + 1 + 8 = 83, so it moves to the next line. The first
            // name never wraps, since that would leave an empty bracket behind.
            if (i > 0 && column + 1 + piece.size() > 80) {
                text += QLatin1Char('\n') + indent;
                column = indent.size();
            } else if (i > 0) {
                text += QLatin1Char(' ');
                ++column;
            }
            text += piece;
            column += piece.size();
        }
        return text + QLatin1Char('\n');
    };
    // The seven spaces match the width of "Usage: ", so both brackets stand in the same column.
    return group(QStringLiteral("Usage: "), verbs) + group(QStringLiteral("       "), options);
}

QString helpText() {
    // Measured over verbs and options together so that both lists align. The longest label now is
    // "show-settings [SECTION]" with 23 characters.
    qsizetype width = 0;
    for (const Entry& entry : kEntries) {
        width = std::max(width, label(entry).size());
    }
    auto rows = [&](bool options) {
        QString text;
        for (const Entry& entry : kEntries) {
            if (isOption(entry) == options) {
                text += QStringLiteral("  %1  %2\n")
                            .arg(label(entry).leftJustified(width), QLatin1String(entry.summary));
            }
        }
        return text;
    };
    QString text = usage();
    text += QStringLiteral("\nKeep the active window clear and soften the rest.\n"
                           "Without a command, starts the tray application; a second start\n"
                           "opens the panel of the first.\n\nCommands:\n");
    text += rows(false);
    text += QStringLiteral("\nOptions:\n");
    text += rows(true);
    text += QStringLiteral("\nExit status:\n");
    for (const ExitStatus& status : kExitStatuses) {
        text += QStringLiteral("  %1  %2\n").arg(status.status).arg(QLatin1String(status.meaning));
    }
    // The closing paragraphs are fixed text that does not follow the tables, so a change to the
    // desktops, the shortcut or the settings path has to be made here by hand.
    text += QStringLiteral("\nDesktops: X11 (any window manager); on Wayland, sway, KDE Plasma\n"
                           "(KWin) and GNOME (with the shell extension ombry@ulvenor.com).\n");
    text += QStringLiteral("\nShortcut: Ctrl+Alt+Super+F switches the effect on or off.\n"
                           "Settings: $XDG_CONFIG_HOME/ulvenor-ombry/com.ulvenor.ombry.json\n"
                           "See ulvenor-ombry(1) for more.\n");
    return text;
}

QString manualSection(bool options) {
    QString text;
    for (const Entry& entry : kEntries) {
        if (isOption(entry) != options) {
            continue;
        }
        // .TP takes the next output line as the paragraph's tag, so the name must follow at once
        // and the summary only after it.
        text += QStringLiteral(".TP\n");
        if (entry.alias != nullptr) {
            // .BR alternates bold and roman: the alias and the name come out bold, the quoted
            // comma between them roman.
            text += QStringLiteral(".BR %1 \", \" %2\n")
                        .arg(roff(QLatin1String(entry.alias)), roff(QLatin1String(entry.name)));
        } else {
            text += QStringLiteral(".B %1\n").arg(roff(QLatin1String(entry.name)));
        }
        text += roff(QLatin1String(entry.summary)) + QLatin1Char('\n');
        if (entry.details != nullptr) {
            text += roff(QLatin1String(entry.details)) + QLatin1Char('\n');
        }
    }
    return text;
}

QString manualExitStatus() {
    QString text;
    for (const ExitStatus& status : kExitStatuses) {
        // The status number is the tag and its meaning the body, in the same layout as
        // manualSection().
        text += QStringLiteral(".TP\n.B %1\n%2\n")
                    .arg(status.status)
                    .arg(roff(QLatin1String(status.meaning)));
    }
    return text;
}

} // namespace OmbryCommandLineSyntax
