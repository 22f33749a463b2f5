// Runs the X11 backend tests inside a QCoreApplication, so that the tests of
// the Qt scheduler and of the instance channel have an event loop.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
