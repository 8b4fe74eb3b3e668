// Entry point of widget tests below the application (Brannock's views): a widgets application on
// the offscreen platform, without the application's own set-up.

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
