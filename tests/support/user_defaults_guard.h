// The standard user defaults in an empty file of a temporary folder while the guard lives; then
// back at the platform's place.

#pragma once

#include "kestrin/platform/user_defaults.h"
#include "support/temp_folder.h"

namespace tarvo::test {

class UserDefaultsGuard {
public:
    UserDefaultsGuard() {
        kestrin::UserDefaults::setPathOverride(m_folder.filePath(QStringLiteral("Tarvo.ini")));
    }
    ~UserDefaultsGuard() { kestrin::UserDefaults::setPathOverride(QString()); }
    UserDefaultsGuard(const UserDefaultsGuard&) = delete;
    UserDefaultsGuard& operator=(const UserDefaultsGuard&) = delete;

private:
    TempFolder m_folder;
};

}  // namespace tarvo::test
