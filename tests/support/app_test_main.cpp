// Entry point of the application's tests: a widgets application on the offscreen platform.

#include "support/test_environment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    tarvo::test::prepareTestEnvironment();
    QApplication app(argc, argv);
    tarvo::test::nameTestApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
