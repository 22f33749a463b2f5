// The index of installed applications by window class, which the first
// window without an application id builds at start-up: every desktop entry
// of the data folders read. Entries are made like the ones desktops install,
// with their name, generic name, comment and keywords in 80 languages.
//   bench_desktop_entries [--benchmark_filter=...]

#include "platform/desktop/XdgDesktopEntries.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray entryText(int index) {
    static const char* const languages[] = {"af", "ar",    "be", "bg", "ca", "cs", "da", "de",
                                            "el", "en_GB", "eo", "es", "et", "eu", "fa", "fi"};
    QByteArray text = "[Desktop Entry]\nType=Application\n";
    const QByteArray name = "Application " + QByteArray::number(index);
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        text += QByteArray(key) + "=" + name + " " + key + " text of some length;\n";
        for (int i = 0; i < 80; ++i) {
            text += QByteArray(key) + "[" + languages[i % 16] + QByteArray::number(i / 16) +
                    "]=" + name + " in language " + QByteArray::number(i) + " \\s with escapes\n";
        }
    }
    text += "Exec=application-" + QByteArray::number(index) + " %U\nIcon=application-" +
            QByteArray::number(index) + "\nStartupWMClass=Application" + QByteArray::number(index) +
            "\nCategories=Utility;\n";
    text += "\n[Desktop Action new-window]\nName=New Window\nExec=application --new\n";
    return text;
}

void BM_ClassIndex(benchmark::State& state) {
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir().mkpath(folder.filePath(QStringLiteral("applications")))) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        std::exit(1);
    }
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        QFile file(
            folder.filePath(QStringLiteral("applications/org.example.App%1.desktop").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(entryText(i)) < 0) {
            std::fprintf(stderr, "cannot write an entry\n");
            std::exit(1);
        }
    }
    for (auto _ : state) {
        XdgDesktopEntries entries({folder.path()}, QStringLiteral("de_DE.UTF-8"));
        // A class no entry names: the whole index is built.
        benchmark::DoNotOptimize(entries.find(QString(), QStringLiteral("NoSuchClass")));
    }
}
BENCHMARK(BM_ClassIndex)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
