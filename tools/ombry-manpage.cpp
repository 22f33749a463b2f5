// Writes the manual page: the template with its @COMMANDS@, @OPTIONS@ and
// @EXIT_STATUS@ sections taken from the command-line table, so the page
// and --help say the same. Usage: ombry-manpage TEMPLATE OUTPUT VERSION DATE
#include "app/core/OmbryCommandLineSyntax.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdio>

// Fills the template in memory and writes the result only once every placeholder was found. A
// wrong argument count returns 2; a failure to read, fill or write returns 1.
int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: ombry-manpage TEMPLATE OUTPUT VERSION DATE\n");
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "ombry-manpage: cannot read %s: %s\n", argv[1],
                     qUtf8Printable(input.errorString()));
        return 1;
    }
    QString page = QString::fromUtf8(input.readAll());
    // The three section placeholders include their line break, so they must end a line and the
    // break is replaced with them. Version and date can stand within a line.
    const struct {
        const char* placeholder;
        QString text;
    } fills[] = {
        {"@COMMANDS@\n", OmbryCommandLineSyntax::manualSection(false)},
        {"@OPTIONS@\n", OmbryCommandLineSyntax::manualSection(true)},
        {"@EXIT_STATUS@\n", OmbryCommandLineSyntax::manualExitStatus()},
        {"@VERSION@", QString::fromLocal8Bit(argv[3])},
        {"@DATE@", QString::fromLocal8Bit(argv[4])},
    };
    for (const auto& fill : fills) {
        // Checked against the page as filled so far, before the output is opened.
        if (!page.contains(QLatin1String(fill.placeholder))) {
            std::fprintf(stderr, "ombry-manpage: %s lacks %s\n", argv[1], fill.placeholder);
            return 1;
        }
        page.replace(QLatin1String(fill.placeholder), fill.text);
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure leaves an
    // existing page as it was.
    if (!output.open(QIODevice::WriteOnly) || output.write(page.toUtf8()) < 0 || !output.commit()) {
        std::fprintf(stderr, "ombry-manpage: cannot write %s: %s\n", argv[2],
                     qUtf8Printable(output.errorString()));
        return 1;
    }
    return 0;
}
