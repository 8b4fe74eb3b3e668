// The stand-in service's own database (its SQLite file, or the PostgreSQL database its
// configuration names): accounts (secrets only as slow hashes), the devices that
// are logged in (each by a random secret, kept only as its hash), and the data-sharing status of
// production participants. One connection, used by one thread at a time (SystemService serialises
// its calls). Every value is bound.

#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace tarvo::system {

class ServiceDatabase;

// The one rule for a login as typed, at creation and at every log-in: surrounding white space is
// not part of it.
QString normalisedLogin(const QString& typed);
// The key a login is found and kept unique by: the normalised login without regard to case.
QString loginKey(const QString& typed);

struct StoredAccount {
    QString userUUID;  // lower case
    QString login;     // as the user typed it at creation, normalised
    QByteArray passwordHash;
    QString firstName;
    QString lastName;
    QString phone;
    QString emailAddress;
    QString address1;
    QString address2;
    QString address3;
    QString city;
    QString state;
    QString postalCode;
    QString masterCountryUUID;
    QString dataMethod;
    QString secretHint;
    QByteArray secretAnswerHash;
    QString nameForSignature;
    QString signatureFontName;
    QString signatureFontSize;
};

class AccountStore {
public:
    enum class InsertResult { Inserted, LoginTaken, EmailTaken, Failed };

    // Opens the service's database of the file at `path`: the PostgreSQL database the
    // configuration file beside it names, else that file (created when needed, its folder and it
    // its owner's only from the start, mode 700 and 600).
    explicit AccountStore(const QString& path);
    // Keeps its tables in `database`.
    explicit AccountStore(std::unique_ptr<ServiceDatabase> database);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    bool isOpen() const;
    // The database the store keeps its tables in, for the stores that keep theirs beside them;
    // only while it is open.
    ServiceDatabase& serviceDatabase() const { return *m_database; }

    // Logins and e-mail addresses are unique without regard to case.
    InsertResult insertAccount(const StoredAccount& account);
    // The account with this login (any case, normalised); nothing when there is none or the read
    // failed.
    std::optional<StoredAccount> accountForLogin(const QString& login);
    // The account with this user UUID (any case); nothing when there is none.
    std::optional<StoredAccount> accountForUserUUID(const QString& userUUID);

    // How long a device's secret lasts: unused, and from its log-in (milliseconds), read against
    // `now` (milliseconds of the wall clock) at each use. A secret past either is deleted when
    // presented and is no device any more.
    struct DeviceLifetimes {
        qint64 now = 0;
        qint64 idle = 30LL * 24 * 3600 * 1000;
        qint64 lifetime = 180LL * 24 * 3600 * 1000;
    };
    void setDeviceLifetimes(const DeviceLifetimes& lifetimes) { m_lifetimes = lifetimes; }

    // Records a logged-in device of the user and gives its secret: `presentedSecret` when that
    // device is already the user's and its secret has not expired, else a new one, of which only
    // the hash is kept. Empty when the write failed.
    QString registerDevice(const QString& userUUID, const QString& presentedSecret);
    // Forgets a logged-in device; false when the user had no device of this secret.
    bool removeDevice(const QString& userUUID, const QString& deviceSecret);
    // Whether the device of this secret is logged in for the user.
    bool isDeviceOfUser(const QString& userUUID, const QString& deviceSecret);
    // The user the device of this secret belongs to; empty for a device that is not logged in
    // (`expired` tells whether its secret was known but had expired). Notes the secret's use.
    QString userOfDevice(const QString& deviceSecret, bool* expired = nullptr);
    // Ends every secret of the user but `keptSecret` (a password changed or reset).
    bool removeOtherDevices(const QString& userUUID, const QString& keptSecret);
    // Deletes every expired secret; the number deleted, -1 when the delete failed.
    qint64 removeExpiredDevices();

    // The data-sharing status of a participant of a production; nothing when unknown.
    std::optional<qint64> sharingStatus(const QString& productionUUID,
                                        const QString& participantUUID);
    bool setSharingStatus(const QString& productionUUID, const QString& participantUUID,
                          qint64 status);

    // Its tables (made with the service's schema, service_schema.h).
    static bool createTables(ServiceDatabase& database);

private:
    std::optional<StoredAccount> accountWhere(const char* column, const QString& value);

    std::unique_ptr<ServiceDatabase> m_database;
    DeviceLifetimes m_lifetimes;

public:
    enum class UpdateResult { Updated, EmailTaken, Unknown, Failed };

    // Writes the contact details, hint and signature of the account `account.userUUID`, and its
    // password and secret answer when their hashes are not empty (empty: kept). Its login stays.
    // E-mail addresses stay unique without regard to case.
    UpdateResult updateAccount(const StoredAccount& account);
};

}  // namespace tarvo::system
