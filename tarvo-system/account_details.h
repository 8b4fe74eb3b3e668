// An account's details as account creation and update read them from a request's values.

#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "tarvo-system/account_store.h"

namespace tarvo::system {

// The refusal of details that hold "|", the separator of the replies they come back in; nothing
// when none does.
std::optional<QString> separatorRefusal(const QHash<QString, QString>& values);

// Fills the contact details, hint and signature of `account` from the values; its login, UUID
// and secrets are left as they are.
void readAccountDetails(const QHash<QString, QString>& values, StoredAccount& account);

}  // namespace tarvo::system
