#include "tarvo-system/account_update_answers.h"

#include "kestrin/online/soap_keys.h"
#include "tarvo-system/account_details.h"
#include "tarvo-system/account_recovery.h"
#include "tarvo-system/account_store.h"
#include "tarvo-system/password_hasher.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

AccountUpdateAnswers::AccountUpdateAnswers(AccountStore& store, AccountRecovery& recovery)
    : m_store(store), m_recovery(recovery) {}

// SUCCESS
QString AccountUpdateAnswers::update(const StoredAccount& verified, const Values& values,
                                     const QString& callerDeviceSecret) {
    if (answerValue(values, kestrin::TRSOAPTarvoSystemUserUUID)
            .compare(verified.userUUID, Qt::CaseInsensitive) != 0) {
        return failureAnswer(kErrorLoginFailed, QStringLiteral("Log in failed."));
    }
    if (const std::optional<QString> refusal = separatorRefusal(values)) {
        return *refusal;
    }
    const QString newPassword = answerValue(values, kestrin::TRSOAPNewPassword);
    if (!newPassword.isEmpty() && newPassword.size() < kMinimumPasswordLength) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("The new password must be at least six characters."));
    }
    StoredAccount account;
    account.userUUID = verified.userUUID;
    readAccountDetails(values, account);
    const QString answer = answerValue(values, kestrin::TRSOAPSecretHintResponse);
    if (!newPassword.isEmpty()) {
        account.passwordHash = PasswordHasher::hash(newPassword);
    }
    if (!answer.isEmpty()) {
        account.secretAnswerHash = PasswordHasher::hash(answer);
    }
    if ((!newPassword.isEmpty() && account.passwordHash.isEmpty()) ||
        (!answer.isEmpty() && account.secretAnswerHash.isEmpty())) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The account could not be updated."));
    }
    switch (m_store.updateAccount(account)) {
        case AccountStore::UpdateResult::Updated:
            break;
        case AccountStore::UpdateResult::EmailTaken:
            return failureAnswer(
                kErrorEmailTaken,
                QStringLiteral("An account with that email address already exists."));
        case AccountStore::UpdateResult::Unknown:
        case AccountStore::UpdateResult::Failed:
            return failureAnswer(kErrorServiceFailure,
                                 QStringLiteral("The account could not be updated."));
    }
    if (!newPassword.isEmpty()) {
        m_recovery.forgetTemporaryPassword(account.userUUID);
        // A new password ends the log-ins of every other device of the account.
        m_store.removeOtherDevices(account.userUUID, callerDeviceSecret);
    }
    return QStringLiteral("SUCCESS");
}

}  // namespace tarvo::system
