#include "tarvo-system/account_details.h"

#include "kestrin/online/soap_keys.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

// The account fields that are written into "|" replies.
constexpr const char* kAccountTextKeys[] = {kestrin::TRSOAPLogin,
                                            kestrin::TRSOAPFirstName,
                                            kestrin::TRSOAPLastName,
                                            kestrin::TRSOAPPhone,
                                            kestrin::TRSOAPEmailAddress,
                                            kestrin::TRSOAPAddress1,
                                            kestrin::TRSOAPAddress2,
                                            kestrin::TRSOAPAddress3,
                                            kestrin::TRSOAPCity,
                                            kestrin::TRSOAPState,
                                            kestrin::TRSOAPPostalCode,
                                            kestrin::TRSOAPMasterCountryUUID,
                                            kestrin::TRSOAPDataMethod,
                                            kestrin::TRSOAPSecretHint,
                                            kestrin::TRSOAPNameForSignature,
                                            kestrin::TRSOAPSignatureFontName,
                                            kestrin::TRSOAPSignatureFontSize};

}  // namespace

std::optional<QString> separatorRefusal(const QHash<QString, QString>& values) {
    for (const char* key : kAccountTextKeys) {
        if (answerValue(values, key).contains(QLatin1Char('|'))) {
            return failureAnswer(
                kErrorInvalidValue,
                QStringLiteral("Account details may not contain the character |."));
        }
    }
    return std::nullopt;
}

void readAccountDetails(const QHash<QString, QString>& values, StoredAccount& account) {
    account.firstName = answerValue(values, kestrin::TRSOAPFirstName);
    account.lastName = answerValue(values, kestrin::TRSOAPLastName);
    account.phone = answerValue(values, kestrin::TRSOAPPhone);
    account.emailAddress = answerValue(values, kestrin::TRSOAPEmailAddress).trimmed();
    account.address1 = answerValue(values, kestrin::TRSOAPAddress1);
    account.address2 = answerValue(values, kestrin::TRSOAPAddress2);
    account.address3 = answerValue(values, kestrin::TRSOAPAddress3);
    account.city = answerValue(values, kestrin::TRSOAPCity);
    account.state = answerValue(values, kestrin::TRSOAPState);
    account.postalCode = answerValue(values, kestrin::TRSOAPPostalCode);
    account.masterCountryUUID = answerValue(values, kestrin::TRSOAPMasterCountryUUID);
    account.dataMethod = answerValue(values, kestrin::TRSOAPDataMethod);
    account.secretHint = answerValue(values, kestrin::TRSOAPSecretHint);
    account.nameForSignature = answerValue(values, kestrin::TRSOAPNameForSignature);
    account.signatureFontName = answerValue(values, kestrin::TRSOAPSignatureFontName);
    account.signatureFontSize = answerValue(values, kestrin::TRSOAPSignatureFontSize);
}

}  // namespace tarvo::system
