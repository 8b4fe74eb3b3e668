// What the files of SystemService's request handling share (system_service.cpp and its
// system_service_*.cpp): the "|" fields of an answer, the refusals most requests give, which
// requests check a password, and the verification of a request's login and password.

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "kestrin/online/soap_operation.h"
#include "tarvo-system/account_store.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

using Values = QHash<QString, QString>;

// Between the fields of an answer.
inline constexpr char kAnswerSeparator = '|';

// "SUCCESS|<fields>..."
QString successAnswer(const QStringList& fields = {});
// The refusal of a wrong login or password; also of an account the caller may not see, so that
// the answer tells nothing of it.
QString logInFailedAnswer();
// The refusal of a request whose device is not logged in.
QString unknownDeviceAnswer();
// The service a request's path names (after a prefix, if any); nothing for another path.
std::optional<kestrin::SoapService> serviceForPath(const QString& path);
// The requests whose login and password are checked, and so slowed after failures.
bool checksPassword(kestrin::SoapOperationId operation);

// The account a request's login and password name, or the reply that refuses it.
struct SystemService::Verification {
    std::optional<StoredAccount> account;
    QString refusal;
};

}  // namespace tarvo::system
