// The forgotten-password answers: the secret question of a login, and for the right answer a
// temporary password mailed to the account's address. The temporary password is kept only as a
// slow hash with its expiry (tblTemporaryPassword of the service's file), is never logged, and
// logs in beside the account's own password until it expires or the password is changed. Wrong
// answers close the login as wrong passwords do. Mail goes to the service's outbox, a folder
// beside its file that only its owner may read.

#pragma once

#include "tarvo-system/log_in_failures.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <chrono>
#include <functional>

namespace tarvo::system {

class ServiceDatabase;

class AccountStore;

// The wall-clock time the service's records read; tests give their own.
using WallClock = std::function<QDateTime()>;

// A wrong answer to the secret question, or a login that has no question.
inline constexpr char kErrorWrongSecretAnswer[] = "-60003";

class AccountRecovery {
public:
    using Values = QHash<QString, QString>;

    static constexpr std::chrono::minutes kTemporaryPasswordLifetime{60};

    // `outbox` is the folder mail is written to; `now` the time of the request.
    // `mailCommand`, when given, takes the mail instead of the outbox (MailOutbox).
    AccountRecovery(AccountStore& store, LogInFailures failures, QString clientAddress,
                    QString outbox, QDateTime now, QString mailCommand = {});

    // The outbox of the service whose file is `databasePath`: "outbox" beside it.
    static QString outboxFolder(const QString& databasePath);

    // SUCCESS|secret question, or FAILURE for a login without one.
    QString secretQuestion(const Values& values);
    // SUCCESS once the temporary password is stored and mailed; FAILURE for a wrong answer, an
    // unknown login (after the same work), or a login its failures closed (unchecked).
    QString forgotPassword(const Values& values);

    // Whether `password` is the account's temporary password and has not expired.
    bool acceptsTemporaryPassword(const QString& userUUID, const QString& password);
    // The hash of the account's temporary password while it lasts; empty when it has none.
    QByteArray temporaryPasswordHash(const QString& userUUID);
    // Forgets the account's temporary password (its password was changed).
    bool forgetTemporaryPassword(const QString& userUUID);

    // Its table (made with the service's schema, service_schema.h).
    static bool createTable(ServiceDatabase& database);

private:
    bool mail(const QString& to, const QString& subject, const QString& body);

    AccountStore& m_store;
    LogInFailures m_failures;
    QString m_clientAddress;
    QString m_outbox;
    QDateTime m_now;
    QString m_mailCommand;
};

}  // namespace tarvo::system
