// Entry point of the data framework's and the service's tests: a GUI application (fonts and
// images) on the offscreen platform.

#include "support/test_environment.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    tarvo::test::prepareTestEnvironment();
    QGuiApplication app(argc, argv);
    tarvo::test::nameTestApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
