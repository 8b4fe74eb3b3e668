// A reset keeps the account's own password: whoever asked for it without being the owner locks
// nobody out. One temporary password per account at a time; a new reset replaces it.

#include "tarvo-system/account_recovery.h"

#include "tarvo-system/mail_outbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QUuid>

#include "kestrin/online/soap_keys.h"
#include "tarvo-system/account_store.h"
#include "tarvo-system/owner_only_files.h"
#include "tarvo-system/password_hasher.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

constexpr char kCreateTemporaryPasswordTable[] =
    "CREATE TABLE IF NOT EXISTS tblTemporaryPassword (UserUUID TEXT PRIMARY KEY NOT NULL, "
    "PasswordHash TEXT NOT NULL, ExpiresUTC TEXT NOT NULL)";

constexpr char kStampFormat[] = "yyyy-MM-dd HH:mm:ss";

// Letters and digits that read alike are left out, so the password can be typed from a phone.
constexpr char kTemporaryAlphabet[] = "abcdefghjkmnpqrstuvwxyzACDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int kTemporaryLength = 12;

QString newTemporaryPassword() {
    constexpr quint32 count = sizeof(kTemporaryAlphabet) - 1;
    QString password;
    for (int i = 0; i < kTemporaryLength; ++i) {
        password.append(
            QLatin1Char(kTemporaryAlphabet[QRandomGenerator::system()->bounded(count)]));
    }
    return password;
}

QString wrongAnswer() {
    return failureAnswer(kErrorWrongSecretAnswer,
                         QStringLiteral("The answer to the secret question is not right."));
}

}  // namespace

AccountRecovery::AccountRecovery(AccountStore& store, LogInFailures failures, QString clientAddress,
                                 QString outbox, QDateTime now, QString mailCommand)
    : m_store(store),
      m_failures(std::move(failures)),
      m_clientAddress(std::move(clientAddress)),
      m_outbox(std::move(outbox)),
      m_now(std::move(now)),
      m_mailCommand(std::move(mailCommand)) {}

QString AccountRecovery::outboxFolder(const QString& databasePath) {
    return MailOutbox::folderFor(databasePath);
}

bool AccountRecovery::createTable(ServiceDatabase& database) {
    return database.run(kCreateTemporaryPasswordTable).ok;
}

// SUCCESS|secret question
QString AccountRecovery::secretQuestion(const Values& values) {
    const std::optional<StoredAccount> account =
        m_store.accountForLogin(answerValue(values, kestrin::TRTarvoSystemUserName));
    if (!account || account->secretHint.isEmpty() || account->secretAnswerHash.isEmpty()) {
        return failureAnswer(kErrorWrongSecretAnswer,
                             QStringLiteral("This login has no secret question."));
    }
    return QStringLiteral("SUCCESS|") + account->secretHint;
}

// SUCCESS
QString AccountRecovery::forgotPassword(const Values& values) {
    const QString login = answerValue(values, kestrin::TRTarvoSystemUserName);
    const QString key = loginKey(login);
    if (const std::chrono::milliseconds left =
            m_failures.takeTurn(m_clientAddress, key, false).wait;
        left.count() > 0) {
        qCInfo(lcTarvoSystem).nospace()
            << "a secret answer was refused unchecked: its login is closed for " << left.count()
            << " ms more";
        return loginClosed(left);
    }
    const QString answer = answerValue(values, kestrin::TRTarvoSystemSecretAnswer);
    const std::optional<StoredAccount> account = m_store.accountForLogin(login);
    bool right = false;
    if (account && !account->secretAnswerHash.isEmpty()) {
        right = PasswordHasher::verify(account->secretAnswerHash, answer);
    } else {
        PasswordHasher::verifyAgainstNothing(answer);
    }
    if (!right) {
        m_failures.noteFailure(m_clientAddress, key);
        return wrongAnswer();
    }
    m_failures.noteSuccess(m_clientAddress, key);
    if (!m_store.isOpen()) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The password could not be reset."));
    }
    const QString password = newTemporaryPassword();
    const QByteArray hash = PasswordHasher::hash(password);
    if (hash.isEmpty() ||
        !m_store.serviceDatabase()
             .run("INSERT INTO tblTemporaryPassword (UserUUID, PasswordHash, ExpiresUTC) "
                  "VALUES (?, ?, ?) ON CONFLICT (UserUUID) DO UPDATE SET "
                  "PasswordHash = excluded.PasswordHash, ExpiresUTC = excluded.ExpiresUTC",
                  {account->userUUID, QString::fromLatin1(hash),
                   m_now.toUTC()
                       .addSecs(std::chrono::seconds(kTemporaryPasswordLifetime).count())
                       .toString(QLatin1String(kStampFormat))})
             .ok) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The password could not be reset."));
    }
    const bool sent = mail(
        account->emailAddress, QStringLiteral("Your temporary Tarvo System password"),
        QStringLiteral("Hello %1,\n\nYour temporary Tarvo System password for the login %2 is:\n\n"
                       "    %3\n\nIt works for %4 minutes. Log in with it, then choose a new "
                       "password in Update Account.\n")
            .arg(account->firstName, account->login, password)
            .arg(kTemporaryPasswordLifetime.count()));
    if (!sent) {
        forgetTemporaryPassword(account->userUUID);
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The temporary password could not be sent."));
    }
    // A reset password ends every device's log-in: whoever held one logs in again.
    m_store.removeOtherDevices(account->userUUID, QString());
    return QStringLiteral("SUCCESS");
}

bool AccountRecovery::acceptsTemporaryPassword(const QString& userUUID, const QString& password) {
    const QByteArray hash = temporaryPasswordHash(userUUID);
    return !hash.isEmpty() && PasswordHasher::verify(hash, password);
}

QByteArray AccountRecovery::temporaryPasswordHash(const QString& userUUID) {
    if (!m_store.isOpen()) {
        return {};
    }
    const ServiceResult select = m_store.serviceDatabase().run(
        "SELECT PasswordHash, ExpiresUTC FROM tblTemporaryPassword WHERE UserUUID = ?",
        {userUUID.toLower()});
    if (select.rows.isEmpty()) {
        return {};
    }
    const ServiceRow& row = select.rows.first();
    QDateTime expires = QDateTime::fromString(row.text(1), QLatin1String(kStampFormat));
    expires.setTimeZone(QTimeZone::utc());
    if (!expires.isValid() || m_now.toUTC() >= expires) {
        return {};
    }
    return row.text(0).toLatin1();
}

bool AccountRecovery::forgetTemporaryPassword(const QString& userUUID) {
    if (!m_store.isOpen()) {
        return false;
    }
    return m_store.serviceDatabase()
        .run("DELETE FROM tblTemporaryPassword WHERE UserUUID = ?", {userUUID.toLower()})
        .ok;
}

bool AccountRecovery::mail(const QString& to, const QString& subject, const QString& body) {
    return MailOutbox(m_outbox, m_now, m_mailCommand).send(to, subject, body);
}

}  // namespace tarvo::system
