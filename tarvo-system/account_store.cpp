// SQLite storage of the stand-in service. Logins and e-mail addresses are kept a second time in
// case-folded form, which carries the uniqueness rules.

#include "tarvo-system/account_store.h"

#include <sodium.h>
#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "tarvo-system/owner_only_files.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

constexpr const char* kCreateAccountTables[] = {
    "CREATE TABLE IF NOT EXISTS tblAccount ("
    "UserUUID TEXT PRIMARY KEY NOT NULL, Login TEXT NOT NULL, LoginKey TEXT NOT NULL UNIQUE, "
    "PasswordHash TEXT NOT NULL, FirstName TEXT, LastName TEXT, Phone TEXT, EmailAddress TEXT, "
    "EmailKey TEXT UNIQUE, Address1 TEXT, Address2 TEXT, Address3 TEXT, City TEXT, State TEXT, "
    "PostalCode TEXT, MasterCountryUUID TEXT, DataMethod TEXT, SecretHint TEXT, "
    "SecretAnswerHash TEXT, NameForSignature TEXT, SignatureFontName TEXT, "
    "SignatureFontSize TEXT, CreatedUTC TEXT NOT NULL DEFAULT (datetime('now')))",
    // An earlier file kept the device identifiers in clear: those devices log in again.
    "DROP TABLE IF EXISTS tblDevice",
    "CREATE TABLE IF NOT EXISTS tblDeviceSecret ("
    "SecretHash TEXT PRIMARY KEY NOT NULL, UserUUID TEXT NOT NULL, "
    "LoggedInUTC TEXT NOT NULL DEFAULT (datetime('now')))",
    "CREATE INDEX IF NOT EXISTS idxDeviceSecretUser ON tblDeviceSecret (UserUUID)",
    "CREATE TABLE IF NOT EXISTS tblSharingParticipant ("
    "ProductionUUID TEXT NOT NULL, ParticipantUUID TEXT NOT NULL, "
    "DataSharingStatus INTEGER NOT NULL, PRIMARY KEY (ProductionUUID, ParticipantUUID))",
    "PRAGMA user_version = 2",
};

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

QString newDeviceSecret() {
    QByteArray bytes(32, Qt::Uninitialized);
    randombytes_buf(bytes.data(), static_cast<size_t>(bytes.size()));
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace

QString normalisedLogin(const QString& typed) {
    return typed.trimmed();
}

QString loginKey(const QString& typed) {
    return folded(normalisedLogin(typed));
}

AccountStore::AccountStore(const QString& path) {
    const QFileInfo info(path);
    if (!makeOwnerOnlyFolders(info.absolutePath())) {
        qCWarning(lcTarvoSystem) << "Error: cannot create the service's data folder";
        return;
    }
    if (!makeOwnerOnlyFile(info.absoluteFilePath())) {
        qCWarning(lcTarvoSystem) << "Error: cannot create the service's database file";
        return;
    }
    QString error;
    if (!m_connection.open(info.absoluteFilePath(), kestrin::Connection::Mode::ReadWriteCreate,
                           &error)) {
        qCWarning(lcTarvoSystem, "Error: %s", qUtf8Printable(error));
        return;
    }
    if (!createTables()) {
        m_connection.close();
    }
}

AccountStore::~AccountStore() = default;

bool AccountStore::execute(const char* sql) {
    if (kestrin::executeStatement(m_connection.handle(), sql) != SQLITE_DONE) {
        qCWarning(lcTarvoSystem, "Error: %s",
                  qUtf8Printable(kestrin::sqliteMessage(m_connection.handle())));
        return false;
    }
    return true;
}

bool AccountStore::createTables() {
    for (const char* sql : kCreateAccountTables) {
        if (!execute(sql)) {
            return false;
        }
    }
    return true;
}

AccountStore::InsertResult AccountStore::insertAccount(const StoredAccount& account) {
    if (!isOpen()) {
        return InsertResult::Failed;
    }
    // The checks and the insert are one transaction: two creations of one login can't both pass.
    kestrin::Transaction transaction(m_connection.handle());
    if (!transaction.isOpen()) {
        return InsertResult::Failed;
    }
    const auto finish = [&transaction](InsertResult result) {
        if (result == InsertResult::Inserted && !transaction.commit()) {
            return InsertResult::Failed;
        }
        return result;  // anything else is rolled back with the transaction
    };

    kestrin::Statement loginCheck(m_connection.handle(),
                                  "SELECT 1 FROM tblAccount WHERE LoginKey = ?");
    loginCheck.bindText(1, loginKey(account.login));
    const int loginStep = loginCheck.step();
    if (loginStep == SQLITE_ROW) {
        return finish(InsertResult::LoginTaken);
    }
    if (loginStep != SQLITE_DONE) {
        qCWarning(lcTarvoSystem, "Error: %s",
                  qUtf8Printable(kestrin::sqliteMessage(m_connection.handle())));
        return finish(InsertResult::Failed);
    }
    const QString emailKey = folded(account.emailAddress.trimmed());
    if (!emailKey.isEmpty()) {
        kestrin::Statement emailCheck(m_connection.handle(),
                                      "SELECT 1 FROM tblAccount WHERE EmailKey = ?");
        emailCheck.bindText(1, emailKey);
        if (emailCheck.step() == SQLITE_ROW) {
            return finish(InsertResult::EmailTaken);
        }
    }

    kestrin::Statement insert(
        m_connection.handle(),
        "INSERT INTO tblAccount (UserUUID, Login, LoginKey, PasswordHash, FirstName, LastName, "
        "Phone, EmailAddress, EmailKey, Address1, Address2, Address3, City, State, PostalCode, "
        "MasterCountryUUID, DataMethod, SecretHint, SecretAnswerHash, NameForSignature, "
        "SignatureFontName, SignatureFontSize) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int n = 1;
    insert.bindText(n++, account.userUUID);
    insert.bindText(n++, normalisedLogin(account.login));
    insert.bindText(n++, loginKey(account.login));
    insert.bindText(n++, QString::fromLatin1(account.passwordHash));
    insert.bindText(n++, account.firstName);
    insert.bindText(n++, account.lastName);
    insert.bindText(n++, account.phone);
    insert.bindText(n++, account.emailAddress);
    if (emailKey.isEmpty()) {
        insert.bindNull(n++);
    } else {
        insert.bindText(n++, emailKey);
    }
    insert.bindText(n++, account.address1);
    insert.bindText(n++, account.address2);
    insert.bindText(n++, account.address3);
    insert.bindText(n++, account.city);
    insert.bindText(n++, account.state);
    insert.bindText(n++, account.postalCode);
    insert.bindText(n++, account.masterCountryUUID);
    insert.bindText(n++, account.dataMethod);
    insert.bindText(n++, account.secretHint);
    insert.bindText(n++, QString::fromLatin1(account.secretAnswerHash));
    insert.bindText(n++, account.nameForSignature);
    insert.bindText(n++, account.signatureFontName);
    insert.bindText(n++, account.signatureFontSize);
    if (insert.step() != SQLITE_DONE) {
        qCWarning(lcTarvoSystem, "Error: %s",
                  qUtf8Printable(kestrin::sqliteMessage(m_connection.handle())));
        return finish(InsertResult::Failed);
    }
    return finish(InsertResult::Inserted);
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
    kestrin::Statement select(m_connection.handle(),
                              std::string_view(sql.constData(), static_cast<size_t>(sql.size())));
    select.bindText(1, value);
    const int step = select.step();
    if (step != SQLITE_ROW) {
        if (step != SQLITE_DONE) {
            qCWarning(lcTarvoSystem, "Error: %s",
                      qUtf8Printable(kestrin::sqliteMessage(m_connection.handle())));
        }
        return std::nullopt;
    }
    int c = 0;
    StoredAccount account;
    account.userUUID = select.columnText(c++);
    account.login = select.columnText(c++);
    account.passwordHash = select.columnText(c++).toLatin1();
    account.firstName = select.columnText(c++);
    account.lastName = select.columnText(c++);
    account.phone = select.columnText(c++);
    account.emailAddress = select.columnText(c++);
    account.address1 = select.columnText(c++);
    account.address2 = select.columnText(c++);
    account.address3 = select.columnText(c++);
    account.city = select.columnText(c++);
    account.state = select.columnText(c++);
    account.postalCode = select.columnText(c++);
    account.masterCountryUUID = select.columnText(c++);
    account.dataMethod = select.columnText(c++);
    account.secretHint = select.columnText(c++);
    account.secretAnswerHash = select.columnText(c++).toLatin1();
    account.nameForSignature = select.columnText(c++);
    account.signatureFontName = select.columnText(c++);
    account.signatureFontSize = select.columnText(c++);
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
    kestrin::Statement insert(m_connection.handle(),
                              "INSERT INTO tblDeviceSecret (SecretHash, UserUUID) VALUES (?, ?)");
    insert.bindText(1, secretHash(deviceSecret));
    insert.bindText(2, userUUID.toLower());
    if (insert.step() != SQLITE_DONE) {
        qCWarning(lcTarvoSystem, "Error: %s",
                  qUtf8Printable(kestrin::sqliteMessage(m_connection.handle())));
        return {};
    }
    return deviceSecret;
}

bool AccountStore::removeDevice(const QString& userUUID, const QString& deviceSecret) {
    if (!isOpen() || deviceSecret.isEmpty()) {
        return false;
    }
    kestrin::Statement remove(m_connection.handle(),
                              "DELETE FROM tblDeviceSecret WHERE SecretHash = ? AND UserUUID = ?");
    remove.bindText(1, secretHash(deviceSecret));
    remove.bindText(2, userUUID.toLower());
    if (remove.step() != SQLITE_DONE) {
        qCWarning(lcTarvoSystem, "Error: %s",
                  qUtf8Printable(kestrin::sqliteMessage(m_connection.handle())));
        return false;
    }
    return sqlite3_changes(m_connection.handle()) > 0;
}

bool AccountStore::isDeviceOfUser(const QString& userUUID, const QString& deviceSecret) {
    return !userUUID.isEmpty() && userOfDevice(deviceSecret) == userUUID.toLower();
}

QString AccountStore::userOfDevice(const QString& deviceSecret) {
    if (!isOpen() || deviceSecret.isEmpty()) {
        return {};
    }
    kestrin::Statement select(m_connection.handle(),
                              "SELECT UserUUID FROM tblDeviceSecret WHERE SecretHash = ?");
    select.bindText(1, secretHash(deviceSecret));
    return select.step() == SQLITE_ROW ? select.columnText(0) : QString();
}

std::optional<qint64> AccountStore::sharingStatus(const QString& productionUUID,
                                                  const QString& participantUUID) {
    if (!isOpen()) {
        return std::nullopt;
    }
    kestrin::Statement select(m_connection.handle(),
                              "SELECT DataSharingStatus FROM tblSharingParticipant "
                              "WHERE ProductionUUID = ? AND ParticipantUUID = ?");
    select.bindText(1, productionUUID.toLower());
    select.bindText(2, participantUUID.toLower());
    if (select.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return select.columnInteger(0);
}

bool AccountStore::setSharingStatus(const QString& productionUUID, const QString& participantUUID,
                                    qint64 status) {
    if (!isOpen()) {
        return false;
    }
    kestrin::Statement upsert(
        m_connection.handle(),
        "INSERT INTO tblSharingParticipant (ProductionUUID, ParticipantUUID, DataSharingStatus) "
        "VALUES (?, ?, ?) ON CONFLICT (ProductionUUID, ParticipantUUID) "
        "DO UPDATE SET DataSharingStatus = excluded.DataSharingStatus");
    upsert.bindText(1, productionUUID.toLower());
    upsert.bindText(2, participantUUID.toLower());
    upsert.bindInteger(3, status);
    if (upsert.step() != SQLITE_DONE) {
        qCWarning(lcTarvoSystem, "Error: %s",
                  qUtf8Printable(kestrin::sqliteMessage(m_connection.handle())));
        return false;
    }
    return true;
}

AccountStore::UpdateResult AccountStore::updateAccount(const StoredAccount& account) {
    if (!isOpen() || account.userUUID.isEmpty()) {
        return UpdateResult::Failed;
    }
    kestrin::Transaction transaction(m_connection.handle());
    if (!transaction.isOpen()) {
        return UpdateResult::Failed;
    }
    const QString userUUID = account.userUUID.toLower();
    const QString emailKey = folded(account.emailAddress.trimmed());
    if (!emailKey.isEmpty()) {
        kestrin::Statement emailCheck(m_connection.handle(),
                                      "SELECT 1 FROM tblAccount WHERE EmailKey = ? AND "
                                      "UserUUID <> ?");
        emailCheck.bindText(1, emailKey);
        emailCheck.bindText(2, userUUID);
        if (emailCheck.step() == SQLITE_ROW) {
            return UpdateResult::EmailTaken;
        }
    }
    kestrin::Statement update(
        m_connection.handle(),
        "UPDATE tblAccount SET PasswordHash = COALESCE(?, PasswordHash), FirstName = ?, "
        "LastName = ?, Phone = ?, EmailAddress = ?, EmailKey = ?, Address1 = ?, Address2 = ?, "
        "Address3 = ?, City = ?, State = ?, PostalCode = ?, MasterCountryUUID = ?, "
        "DataMethod = ?, SecretHint = ?, SecretAnswerHash = COALESCE(?, SecretAnswerHash), "
        "NameForSignature = ?, SignatureFontName = ?, SignatureFontSize = ? WHERE UserUUID = ?");
    const auto bindHash = [&update](int n, const QByteArray& hash) {
        if (hash.isEmpty()) {
            update.bindNull(n);
        } else {
            update.bindText(n, QString::fromLatin1(hash));
        }
    };
    int n = 1;
    bindHash(n++, account.passwordHash);
    update.bindText(n++, account.firstName);
    update.bindText(n++, account.lastName);
    update.bindText(n++, account.phone);
    update.bindText(n++, account.emailAddress);
    if (emailKey.isEmpty()) {
        update.bindNull(n++);
    } else {
        update.bindText(n++, emailKey);
    }
    update.bindText(n++, account.address1);
    update.bindText(n++, account.address2);
    update.bindText(n++, account.address3);
    update.bindText(n++, account.city);
    update.bindText(n++, account.state);
    update.bindText(n++, account.postalCode);
    update.bindText(n++, account.masterCountryUUID);
    update.bindText(n++, account.dataMethod);
    update.bindText(n++, account.secretHint);
    bindHash(n++, account.secretAnswerHash);
    update.bindText(n++, account.nameForSignature);
    update.bindText(n++, account.signatureFontName);
    update.bindText(n++, account.signatureFontSize);
    update.bindText(n++, userUUID);
    if (update.step() != SQLITE_DONE) {
        qCWarning(lcTarvoSystem, "Error: %s",
                  qUtf8Printable(kestrin::sqliteMessage(m_connection.handle())));
        return UpdateResult::Failed;
    }
    if (sqlite3_changes(m_connection.handle()) == 0) {
        return UpdateResult::Unknown;
    }
    return transaction.commit() ? UpdateResult::Updated : UpdateResult::Failed;
}

}  // namespace tarvo::system
