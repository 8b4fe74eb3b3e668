// Entry point of the application's tests: a widgets application on the offscreen platform, whose
// one screen has a small laptop's size (1280 × 800, as tests/data/app/offscreen-screen.json says)
// rather than the platform's own 800 × 800, so windows are laid out on the screens users have.

#include "app/shell/application_defaults.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>
#include <vector>

int main(int argc, char** argv) {
    tarvo::test::prepareTestEnvironment();
    std::vector<char*> arguments(argv, argv + argc);
    QByteArray platform = "offscreen:configfile=" TARVO_TEST_DATA_DIR "/app/offscreen-screen.json";
    char platformOption[] = "-platform";
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        arguments.push_back(platformOption);
        arguments.push_back(platform.data());
    }
    int count = static_cast<int>(arguments.size());
    QApplication app(count, arguments.data());
    tarvo::test::nameTestApplication();
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(tarvo::kApplicationIconPath)));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
