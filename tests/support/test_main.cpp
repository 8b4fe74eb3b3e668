// Test entry point: a GUI application on the offscreen platform, test-mode standard paths and a
// pinned time zone and locale, so date and font tests give the same results on every machine.

#include <QGuiApplication>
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
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName("Tarvo");
    QGuiApplication::setApplicationName("Tarvo");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
