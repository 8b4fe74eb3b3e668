// SystemService's account requests: a log-in, a new account, an account's information and its
// update, a log-out, and the application's update check.

#include "tarvo-system/system_service.h"

#include <QUuid>

#include "kestrin/online/application_version.h"
#include "kestrin/online/soap_keys.h"
#include "tarvo-system/account_details.h"
#include "tarvo-system/account_recovery.h"
#include "tarvo-system/account_store.h"
#include "tarvo-system/account_update_answers.h"
#include "tarvo-system/password_hasher.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/sharing_store.h"
#include "tarvo-system/system_service_shared.h"

namespace tarvo::system {

// SUCCESS|user UUID|device ID|login
QString SystemService::validateLogin(const Values& values) {
    const Verification verified = verifiedAccount(values);
    if (!verified.account) {
        return verified.refusal;
    }
    const StoredAccount& account = *verified.account;
    const QString deviceID =
        m_store->registerDevice(account.userUUID, answerValue(values, kestrin::TRSOAPDeviceID));
    if (deviceID.isEmpty()) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The device could not be registered."));
    }
    return successAnswer({account.userUUID, deviceID, account.login});
}

// SUCCESS|user UUID|device ID
QString SystemService::addAccount(const Values& values) {
    if (const std::optional<QString> refusal = separatorRefusal(values)) {
        return *refusal;
    }
    StoredAccount account;
    account.login = normalisedLogin(answerValue(values, kestrin::TRSOAPLogin));
    const QString password = answerValue(values, kestrin::TRSOAPPassword);
    if (account.login.size() < kMinimumLoginLength) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("The username must be at least four characters."));
    }
    if (password.size() < kMinimumPasswordLength) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("The password must be at least six characters."));
    }
    account.userUUID = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    account.passwordHash = PasswordHasher::hash(password);
    const QString answerText = answerValue(values, kestrin::TRSOAPSecretHintResponse);
    account.secretAnswerHash =
        answerText.isEmpty() ? QByteArray() : PasswordHasher::hash(answerText);
    if (account.passwordHash.isEmpty() ||
        (!answerText.isEmpty() && account.secretAnswerHash.isEmpty())) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The account could not be created."));
    }
    readAccountDetails(values, account);

    switch (m_store->insertAccount(account)) {
        case AccountStore::InsertResult::Inserted:
            break;
        case AccountStore::InsertResult::LoginTaken:
            return failureAnswer(kErrorLoginTaken, QStringLiteral("The username already exists."));
        case AccountStore::InsertResult::EmailTaken:
            return failureAnswer(
                kErrorEmailTaken,
                QStringLiteral("An account with that email address already exists."));
        case AccountStore::InsertResult::Failed:
            return failureAnswer(kErrorServiceFailure,
                                 QStringLiteral("The account could not be created."));
    }
    const QString deviceID = m_store->registerDevice(account.userUUID, QString());
    if (deviceID.isEmpty()) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The device could not be registered."));
    }
    return successAnswer({account.userUUID, deviceID});
}

// SUCCESS|user UUID|login|(empty)|first|last|phone|e-mail|address 1|address 2|address 3|city|
// state|postal code|country UUID|method|hint|(secret word: never sent back)|name for signature|
// font|size
QString SystemService::accountInfo(const Values& values) {
    Verification verified = verifiedAccount(values);
    if (!verified.account) {
        return verified.refusal;
    }
    std::optional<StoredAccount>& account = verified.account;
    // Another account is answered only to a caller sharing a production with it, and without its
    // login and hint.
    const QString userUUID = answerValue(values, kestrin::TRSOAPTarvoSystemUserUUID);
    const bool own =
        userUUID.isEmpty() || userUUID.compare(account->userUUID, Qt::CaseInsensitive) == 0;
    if (!own) {
        const std::optional<StoredAccount> other = m_store->accountForUserUUID(userUUID);
        // Refused as a failed log-in, so an answer tells nothing of the account.
        if (!other || !m_sharing->shareAProduction(account->userUUID, other->userUUID)) {
            return logInFailedAnswer();
        }
        StoredAccount shown = *other;
        shown.login.clear();
        shown.secretHint.clear();
        account = shown;
    }
    return successAnswer({account->userUUID,
                          account->login,
                          QString(),
                          account->firstName,
                          account->lastName,
                          account->phone,
                          account->emailAddress,
                          account->address1,
                          account->address2,
                          account->address3,
                          account->city,
                          account->state,
                          account->postalCode,
                          account->masterCountryUUID,
                          account->dataMethod,
                          account->secretHint,
                          QString(),
                          account->nameForSignature,
                          account->signatureFontName,
                          account->signatureFontSize});
}

// SUCCESS
QString SystemService::logout(const Values& values, const Caller& caller) {
    const QString user = callerOf(values, caller);
    if (user.isEmpty() || !m_store->removeDevice(user, caller.deviceSecret)) {
        return unknownDeviceAnswer();
    }
    return successAnswer();
}

// SUCCESS|latest version
QString SystemService::checkForAppUpdates(const Values& values) {
    if (answerValue(values, kestrin::OSKELARProduct)
            .compare(QLatin1String("TARVO"), Qt::CaseInsensitive) != 0) {
        return failureAnswer(kErrorNoVersion,
                             QStringLiteral("No version is known for this product."));
    }
    QString version = m_options.latestApplicationVersion;
    if (version.isEmpty()) {
        version = settings().currentApplicationVersion;
    }
    if (version.isEmpty()) {
        version = QString::fromLatin1(kestrin::kTarvoVersion);
    }
    return successAnswer({version});
}

// SUCCESS; a new password ends the other devices' log-ins.
QString SystemService::updateAccount(const Values& values, const Caller& caller) {
    const Verification verified = verifiedAccount(values);
    if (!verified.account) {
        return verified.refusal;
    }
    AccountRecovery recovering = recovery();
    return AccountUpdateAnswers(*m_store, recovering)
        .update(*verified.account, values, caller.deviceSecret);
}

}  // namespace tarvo::system
