/*
 * Sets process-wide defaults through environment variables and Qt statics; a QT_QPA_PLATFORM or TZ
 * that is already set wins, because setenv gets 0 for overwrite.
 */
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>
#include <cstdlib>
#include <ctime>

namespace tarvo::test {

void prepareTestEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TZ", "Europe/Helsinki", 0);
    tzset();
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void nameTestApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarvo"));
}

}  // namespace tarvo::test
