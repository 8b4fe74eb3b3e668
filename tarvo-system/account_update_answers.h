// The account update: new contact details, hint and signature, and a new password and secret
// answer when given, for the account whose login and password the request carries.

#pragma once

#include <QHash>
#include <QString>

namespace tarvo::system {

class AccountRecovery;
class AccountStore;
struct StoredAccount;

class AccountUpdateAnswers {
public:
    using Values = QHash<QString, QString>;

    AccountUpdateAnswers(AccountStore& store, AccountRecovery& recovery);

    // SUCCESS, for `verified`, the account whose password the caller checked; the request's user
    // UUID must name it. An empty new password or secret answer keeps the stored one; a new
    // password ends the temporary one.
    QString update(const StoredAccount& verified, const Values& values,
                   const QString& callerDeviceSecret = {});

private:
    AccountStore& m_store;
    AccountRecovery& m_recovery;
};

}  // namespace tarvo::system
