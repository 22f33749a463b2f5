#pragma once

// The verbs and options of `ulvenor-ombry`, kept in one table that the
// argument check, the usage line, `--help` and the manual page all read, so
// they cannot drift apart. A new verb is one row here (plus its handling:
// instance commands are forwarded to the running instance by name).

#include <QString>
#include <QStringList>

#include <span>

namespace OmbryCommandLineSyntax {

/// How main() answers an entry.
enum class Action {
    help,            // prints helpText() on stdout
    version,         // prints the version
    printSettings,   // prints the settings as JSON
    listWindows,     // lists the lockable windows from a fresh backend
    instanceCommand, // sent by name to the running instance over its socket
};

struct Entry {
    const char* name;    // "status", "--version"
    const char* alias;   // a short form ("-h"), or nullptr
    const char* summary; // one line, for --help
    const char* details; // more for the manual page, or nullptr
    Action action;
    /// The one optional argument as --help shows it ("[SECTION]"), or
    /// nullptr when the entry takes none.
    const char* operand = nullptr;
    /// The values the operand allows, separated by "|".
    const char* operandValues = nullptr;
};

/// Every verb (no leading dash) and option, in the order --help lists them.
std::span<const Entry> entries();

/// The entry named name (or its alias), or nullptr.
const Entry* find(const QString& name);

/// What the command line asks for.
struct Invocation {
    enum class Kind { start, run, error };
    Kind kind = Kind::start;
    const Entry* entry = nullptr; // when kind is run
    QString operand;              // the entry's optional argument, when given
    QString error;                // when kind is error: one line, no newline
};

/// Reads the arguments after the program name: none starts the
/// application; exactly one known verb or option runs it (with one of the
/// values its operand allows, if it has one); anything else is an error that
/// names the unknown verb or option, or the extra argument.
Invocation parse(const QStringList& args);

/// "Usage: ulvenor-ombry [COMMAND | OPTION]" with the verbs and options.
QString usage();

/// The whole --help text, ending in a newline.
QString helpText();

/// The exit statuses every verb and option keep to, for --help and the
/// manual page.
inline constexpr int exitSuccess = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;
/// The running instance was found but gave no answer (busy past the wait,
/// or it ended meanwhile): the command may or may not have been carried out.
inline constexpr int exitNoAnswer = 3;

/// The roff (man(7)) paragraphs of the verbs (isOption false) or of the
/// options (isOption true), one tagged paragraph each.
QString manualSection(bool isOption);

/// The roff paragraphs of the exit statuses.
QString manualExitStatus();

} // namespace OmbryCommandLineSyntax
