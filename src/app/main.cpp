// Entry point of ulvenor-ombry. Command-line probes that need no display are
// answered here; everything else starts the application.
#include "OmbryBuildInfo.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    if (args.contains(QStringLiteral("--version"))) {
        std::printf("ulvenor-ombry %s\n", OmbryBuildInfo::version);
        return 0;
    }
    std::fprintf(stderr, "[OMBRY] The application is not built yet.\n");
    return 1;
}
