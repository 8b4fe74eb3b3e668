/*
 * Derives an account form from one name: "crew" gives the login "crew-login" and, from its 10
 * characters, the phone "+358 1 10", so names of equal length share a number.
 */
#include "support/app/service_accounts.h"

namespace tarvo::test {

AccountDetails accountNamed(const QString& name) {
    const QString login = name + QStringLiteral("-login");
    AccountDetails details;
    details.login = login;
    details.password = QStringLiteral("secret-%1").arg(login);
    details.firstName = name;
    details.lastName = QStringLiteral("Account");
    details.email = login + QStringLiteral("@example.com");
    details.phone = QStringLiteral("+358 1 %1").arg(login.size());
    details.dataMethod = QStringLiteral("2");
    return details;
}

}  // namespace tarvo::test
