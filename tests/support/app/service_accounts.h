// Accounts for tests that talk to the in-process Tarvo System.

#pragma once

#include "app/service_client/account_client.h"

namespace tarvo::test {

// The form of a new account named `name`: login "<name>-login", password "secret-<login>", an
// e-mail address and data method "2" (e-mail).
AccountDetails accountNamed(const QString& name);

}  // namespace tarvo::test
