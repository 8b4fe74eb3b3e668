// Sets the default locale for the life of one test, so a test can check both a 12-hour and a
// 24-hour short time style.

#pragma once

#include <QLocale>
#include <QString>

namespace tarvo::test {

class LocaleGuard {
public:
    explicit LocaleGuard(const char* name) { QLocale::setDefault(QLocale(QLatin1String(name))); }
    ~LocaleGuard() { QLocale::setDefault(m_old); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale m_old;
};

}  // namespace tarvo::test
