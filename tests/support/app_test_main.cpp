// Entry point of the application's tests: a widgets application on the offscreen platform,
// test-mode standard paths and a pinned time zone and locale.

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TZ", "Europe/Helsinki", 0);
    tzset();
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Tarvo");
    QApplication::setApplicationName("Tarvo");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
