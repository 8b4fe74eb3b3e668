// Storage of the stand-in service. Logins and e-mail addresses are kept a second time in
// case-folded form, which carries the uniqueness rules.

#include "tarvo-system/account_store.h"

#include <sodium.h>

#include <QCryptographicHash>

#include "tarvo-system/random_secret.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/service_schema.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

// The tables, in statements both kinds of database take.
QList<QByteArray> accountTables(ServiceDatabase::Kind kind) {
    const QByteArray now = currentUtcText(kind);
    return {
        "CREATE TABLE IF NOT EXISTS tblAccount ("
        "UserUUID TEXT PRIMARY KEY NOT NULL, Login TEXT NOT NULL, LoginKey TEXT NOT NULL UNIQUE, "
        "PasswordHash TEXT NOT NULL, FirstName TEXT, LastName TEXT, Phone TEXT, EmailAddress TEXT, "
        "EmailKey TEXT UNIQUE, Address1 TEXT, Address2 TEXT, Address3 TEXT, City TEXT, State TEXT, "
        "PostalCode TEXT, MasterCountryUUID TEXT, DataMethod TEXT, SecretHint TEXT, "
        "SecretAnswerHash TEXT, NameForSignature TEXT, SignatureFontName TEXT, "
        "SignatureFontSize TEXT, CreatedUTC TEXT NOT NULL DEFAULT " +
            now + ")",
        // Earlier files kept the device identifiers in clear, then their secrets without the
        // times they expire by: those devices log in again.
        "DROP TABLE IF EXISTS tblDevice",
        "DROP TABLE IF EXISTS tblDeviceSecret",
        // Times in milliseconds of the wall clock.
        "CREATE TABLE IF NOT EXISTS tblDeviceLogIn ("
        "SecretHash TEXT PRIMARY KEY NOT NULL, UserUUID TEXT NOT NULL, "
        "LoggedInMS BIGINT NOT NULL, LastUsedMS BIGINT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS idxDeviceLogInUser ON tblDeviceLogIn (UserUUID)",
        "CREATE TABLE IF NOT EXISTS tblSharingParticipant ("
        "ProductionUUID TEXT NOT NULL, ParticipantUUID TEXT NOT NULL, "
        "DataSharingStatus BIGINT NOT NULL, PRIMARY KEY (ProductionUUID, ParticipantUUID))",
    };
}

constexpr char kAccountColumns[] =
    "UserUUID, Login, PasswordHash, FirstName, LastName, Phone, EmailAddress, Address1, Address2, "
    "Address3, City, State, PostalCode, MasterCountryUUID, DataMethod, SecretHint, "
    "SecretAnswerHash, NameForSignature, SignatureFontName, SignatureFontSize";

QString folded(const QString& text) {
    return text.toCaseFolded();
}

// A device secret is 32 random bytes, so one fast hash keeps it as safe as a slow one would and
// still finds its row.
QString secretHash(const QString& deviceSecret) {
    return QString::fromLatin1(
        QCryptographicHash::hash(deviceSecret.toUtf8(), QCryptographicHash::Sha256).toHex());
}

constexpr qint64 kDeviceUseResolutionMilliseconds = 60'000;

QString newDeviceSecret() {
    return randomSecret(32);
}

}  // namespace

QString normalisedLogin(const QString& typed) {
    return typed.trimmed();
}

QString loginKey(const QString& typed) {
    return folded(normalisedLogin(typed));
}

AccountStore::AccountStore(const QString& path) : AccountStore(openServiceDatabase(path)) {}

AccountStore::AccountStore(std::unique_ptr<ServiceDatabase> database)
    : m_database(std::move(database)) {
    if (!m_database->isOpen() || !prepareServiceSchema(*m_database)) {
        m_database.reset();
    }
}

AccountStore::~AccountStore() = default;

bool AccountStore::isOpen() const {
    return m_database != nullptr && m_database->isOpen();
}

bool AccountStore::createTables(ServiceDatabase& database) {
    if (!runEach(database, accountTables(database.kind()))) {
        return false;
    }
    // The file's version of its account tables, set only when it differs: setting it writes the
    // file even when the value stays.
    if (database.kind() != ServiceDatabase::Kind::SQLite) {
        return true;
    }
    const ServiceResult version = database.run("PRAGMA user_version");
    if (version.ok && !version.rows.isEmpty() && version.rows.first().integer(0) == 2) {
        return true;
    }
    return database.run("PRAGMA user_version = 2").ok;
}

namespace {

// The value an empty text is kept as where a column is unique or keeps what it had: NULL.
QVariant textOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The account's columns from FirstName to SignatureFontSize, in the order the table declares them.
QList<QVariant> detailValues(const StoredAccount& account, const QString& emailKey,
                             const QVariant& secretAnswerHash) {
    return {account.firstName,
            account.lastName,
            account.phone,
            account.emailAddress,
            textOrNull(emailKey),
            account.address1,
            account.address2,
            account.address3,
            account.city,
            account.state,
            account.postalCode,
            account.masterCountryUUID,
            account.dataMethod,
            account.secretHint,
            secretAnswerHash,
            account.nameForSignature,
            account.signatureFontName,
            account.signatureFontSize};
}

}  // namespace

AccountStore::InsertResult AccountStore::insertAccount(const StoredAccount& account) {
    if (!isOpen()) {
        return InsertResult::Failed;
    }
    // The checks and the insert are one transaction: two creations of one login can't both pass
    // (on a shared database the unique key turns the later one down).
    ServiceTransaction transaction(*m_database);
    if (!transaction.isOpen()) {
        return InsertResult::Failed;
    }
    const ServiceResult loginCheck =
        m_database->run("SELECT 1 FROM tblAccount WHERE LoginKey = ?", {loginKey(account.login)});
    if (!loginCheck.ok) {
        return InsertResult::Failed;
    }
    if (!loginCheck.rows.isEmpty()) {
        return InsertResult::LoginTaken;
    }
    const QString emailKey = folded(account.emailAddress.trimmed());
    if (!emailKey.isEmpty()) {
        const ServiceResult emailCheck =
            m_database->run("SELECT 1 FROM tblAccount WHERE EmailKey = ?", {emailKey});
        if (!emailCheck.ok) {
            return InsertResult::Failed;
        }
        if (!emailCheck.rows.isEmpty()) {
            return InsertResult::EmailTaken;
        }
    }
    const ServiceResult insert = m_database->run(
        "INSERT INTO tblAccount (UserUUID, Login, LoginKey, PasswordHash, FirstName, LastName, "
        "Phone, EmailAddress, EmailKey, Address1, Address2, Address3, City, State, PostalCode, "
        "MasterCountryUUID, DataMethod, SecretHint, SecretAnswerHash, NameForSignature, "
        "SignatureFontName, SignatureFontSize) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        QList<QVariant>{account.userUUID, normalisedLogin(account.login), loginKey(account.login),
                        QString::fromLatin1(account.passwordHash)} +
            detailValues(account, emailKey, QString::fromLatin1(account.secretAnswerHash)));
    if (!insert.ok || !transaction.commit()) {
        return InsertResult::Failed;
    }
    return InsertResult::Inserted;
}

std::optional<StoredAccount> AccountStore::accountForLogin(const QString& login) {
    return accountWhere("LoginKey", loginKey(login));
}

std::optional<StoredAccount> AccountStore::accountForUserUUID(const QString& userUUID) {
    return accountWhere("UserUUID", userUUID.toLower());
}

// `column` is one of this file's constant column names, never outside text.
std::optional<StoredAccount> AccountStore::accountWhere(const char* column, const QString& value) {
    if (!isOpen() || value.isEmpty()) {
        return std::nullopt;
    }
    const QByteArray sql = QByteArrayLiteral("SELECT ") + kAccountColumns +
                           QByteArrayLiteral(" FROM tblAccount WHERE ") + column +
                           QByteArrayLiteral(" = ?");
    const ServiceResult select = m_database->run(
        std::string_view(sql.constData(), static_cast<size_t>(sql.size())), {value});
    if (select.rows.isEmpty()) {
        return std::nullopt;
    }
    const ServiceRow& row = select.rows.first();
    int c = 0;
    StoredAccount account;
    account.userUUID = row.text(c++);
    account.login = row.text(c++);
    account.passwordHash = row.text(c++).toLatin1();
    account.firstName = row.text(c++);
    account.lastName = row.text(c++);
    account.phone = row.text(c++);
    account.emailAddress = row.text(c++);
    account.address1 = row.text(c++);
    account.address2 = row.text(c++);
    account.address3 = row.text(c++);
    account.city = row.text(c++);
    account.state = row.text(c++);
    account.postalCode = row.text(c++);
    account.masterCountryUUID = row.text(c++);
    account.dataMethod = row.text(c++);
    account.secretHint = row.text(c++);
    account.secretAnswerHash = row.text(c++).toLatin1();
    account.nameForSignature = row.text(c++);
    account.signatureFontName = row.text(c++);
    account.signatureFontSize = row.text(c++);
    return account;
}

QString AccountStore::registerDevice(const QString& userUUID, const QString& presentedSecret) {
    if (!isOpen()) {
        return {};
    }
    if (isDeviceOfUser(userUUID, presentedSecret)) {
        return presentedSecret;
    }
    if (sodium_init() < 0) {
        return {};
    }
    const QString deviceSecret = newDeviceSecret();
    const ServiceResult insert = m_database->run(
        "INSERT INTO tblDeviceLogIn (SecretHash, UserUUID, LoggedInMS, LastUsedMS) "
        "VALUES (?, ?, ?, ?)",
        {secretHash(deviceSecret), userUUID.toLower(), m_lifetimes.now, m_lifetimes.now});
    return insert.ok ? deviceSecret : QString();
}

bool AccountStore::removeDevice(const QString& userUUID, const QString& deviceSecret) {
    if (!isOpen() || deviceSecret.isEmpty()) {
        return false;
    }
    const ServiceResult remove =
        m_database->run("DELETE FROM tblDeviceLogIn WHERE SecretHash = ? AND UserUUID = ?",
                        {secretHash(deviceSecret), userUUID.toLower()});
    return remove.ok && remove.changedRows > 0;
}

bool AccountStore::isDeviceOfUser(const QString& userUUID, const QString& deviceSecret) {
    return !userUUID.isEmpty() && userOfDevice(deviceSecret) == userUUID.toLower();
}

QString AccountStore::userOfDevice(const QString& deviceSecret, bool* expired) {
    if (expired) {
        *expired = false;
    }
    if (!isOpen() || deviceSecret.isEmpty()) {
        return {};
    }
    const QString hash = secretHash(deviceSecret);
    const ServiceResult select = m_database->run(
        "SELECT UserUUID, LoggedInMS, LastUsedMS FROM tblDeviceLogIn WHERE SecretHash = ?", {hash});
    if (select.rows.isEmpty()) {
        return {};
    }
    const ServiceRow& row = select.rows.first();
    const qint64 now = m_lifetimes.now;
    if (now - row.integer(2) > m_lifetimes.idle || now - row.integer(1) > m_lifetimes.lifetime) {
        m_database->run("DELETE FROM tblDeviceLogIn WHERE SecretHash = ?", {hash});
        if (expired) {
            *expired = true;
        }
        qCInfo(lcTarvoSystem) << "an expired device secret was refused and deleted";
        return {};
    }
    // The use is written at most once a minute, so that most requests only read.
    if (now - row.integer(2) > kDeviceUseResolutionMilliseconds) {
        m_database->run("UPDATE tblDeviceLogIn SET LastUsedMS = ? WHERE SecretHash = ?",
                        {now, hash});
    }
    return row.text(0);
}

bool AccountStore::removeOtherDevices(const QString& userUUID, const QString& keptSecret) {
    if (!isOpen()) {
        return false;
    }
    return m_database
        ->run("DELETE FROM tblDeviceLogIn WHERE UserUUID = ? AND SecretHash <> ?",
              {userUUID.toLower(), keptSecret.isEmpty() ? QString() : secretHash(keptSecret)})
        .ok;
}

qint64 AccountStore::removeExpiredDevices() {
    if (!isOpen()) {
        return -1;
    }
    const ServiceResult removed = m_database->run(
        "DELETE FROM tblDeviceLogIn WHERE LastUsedMS < ? OR LoggedInMS < ?",
        {m_lifetimes.now - m_lifetimes.idle, m_lifetimes.now - m_lifetimes.lifetime});
    return removed.ok ? removed.changedRows : -1;
}

std::optional<qint64> AccountStore::sharingStatus(const QString& productionUUID,
                                                  const QString& participantUUID) {
    if (!isOpen()) {
        return std::nullopt;
    }
    const ServiceResult select = m_database->run(
        "SELECT DataSharingStatus FROM tblSharingParticipant "
        "WHERE ProductionUUID = ? AND ParticipantUUID = ?",
        {productionUUID.toLower(), participantUUID.toLower()});
    if (select.rows.isEmpty()) {
        return std::nullopt;
    }
    return select.rows.first().integer(0);
}

bool AccountStore::setSharingStatus(const QString& productionUUID, const QString& participantUUID,
                                    qint64 status) {
    if (!isOpen()) {
        return false;
    }
    return m_database
        ->run(
            "INSERT INTO tblSharingParticipant (ProductionUUID, ParticipantUUID, "
            "DataSharingStatus) VALUES (?, ?, ?) ON CONFLICT (ProductionUUID, ParticipantUUID) "
            "DO UPDATE SET DataSharingStatus = excluded.DataSharingStatus",
            {productionUUID.toLower(), participantUUID.toLower(), status})
        .ok;
}

AccountStore::UpdateResult AccountStore::updateAccount(const StoredAccount& account) {
    if (!isOpen() || account.userUUID.isEmpty()) {
        return UpdateResult::Failed;
    }
    ServiceTransaction transaction(*m_database);
    if (!transaction.isOpen()) {
        return UpdateResult::Failed;
    }
    const QString userUUID = account.userUUID.toLower();
    const QString emailKey = folded(account.emailAddress.trimmed());
    if (!emailKey.isEmpty()) {
        const ServiceResult emailCheck = m_database->run(
            "SELECT 1 FROM tblAccount WHERE EmailKey = ? AND UserUUID <> ?", {emailKey, userUUID});
        if (!emailCheck.ok) {
            return UpdateResult::Failed;
        }
        if (!emailCheck.rows.isEmpty()) {
            return UpdateResult::EmailTaken;
        }
    }
    const ServiceResult update = m_database->run(
        "UPDATE tblAccount SET PasswordHash = COALESCE(?, PasswordHash), FirstName = ?, "
        "LastName = ?, Phone = ?, EmailAddress = ?, EmailKey = ?, Address1 = ?, Address2 = ?, "
        "Address3 = ?, City = ?, State = ?, PostalCode = ?, MasterCountryUUID = ?, "
        "DataMethod = ?, SecretHint = ?, SecretAnswerHash = COALESCE(?, SecretAnswerHash), "
        "NameForSignature = ?, SignatureFontName = ?, SignatureFontSize = ? WHERE UserUUID = ?",
        QList<QVariant>{textOrNull(QString::fromLatin1(account.passwordHash))} +
            detailValues(account, emailKey,
                         textOrNull(QString::fromLatin1(account.secretAnswerHash))) +
            QList<QVariant>{userUUID});
    if (!update.ok) {
        return UpdateResult::Failed;
    }
    if (update.changedRows == 0) {
        return UpdateResult::Unknown;
    }
    return transaction.commit() ? UpdateResult::Updated : UpdateResult::Failed;
}

}  // namespace tarvo::system
