// Entry point of ulvenor-ombry. Command-line probes that need no display are
// answered first; everything else starts the application.
#include "app/core/OmbryCommandLine.h"

#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    if (const std::optional<int> status = OmbryCommandLine::runProbe(args)) {
        return *status;
    }
    std::fprintf(stderr, "[OMBRY] The application is not built yet.\n");
    return 1;
}
