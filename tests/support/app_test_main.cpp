// Entry point of the application's tests: a widgets application on the offscreen platform.

#include "app/shell/application_defaults.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    tarvo::test::prepareTestEnvironment();
    QApplication app(argc, argv);
    tarvo::test::nameTestApplication();
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(tarvo::kApplicationIconPath)));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
