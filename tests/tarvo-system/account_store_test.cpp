// The account store on both kinds of database: the same rules hold on the SQLite file and on
// PostgreSQL, and every value goes in and comes back as it was, whatever it holds.

#include "tarvo-system/account_store.h"

#include <gtest/gtest.h>
#include <QFile>

#include "service_database_backends.h"
#include "support/temp_folder.h"

namespace tarvo::system {
namespace {

using Kind = ServiceDatabase::Kind;

StoredAccount accountOf(const QString& userUUID, const QString& login, const QString& email) {
    StoredAccount account;
    account.userUUID = userUUID;
    account.login = login;
    account.emailAddress = email;
    account.passwordHash = "$argon2id$stand-in";
    account.secretAnswerHash = "$argon2id$answer";
    account.firstName = QStringLiteral("Aino");
    return account;
}

class AccountStoreTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        test::BackendDatabase backend = test::newBackendDatabase(GetParam(), m_folder);
        ASSERT_TRUE(backend.database) << backend.problem.toStdString();
        m_store = std::make_unique<AccountStore>(std::move(backend.database));
        ASSERT_TRUE(m_store->isOpen());
    }

    AccountStore& store() { return *m_store; }

    test::TempFolder m_folder;
    std::unique_ptr<AccountStore> m_store;
};

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A service file opened again is left as it was: preparing a schema it already has writes
// nothing (the built-in service opens its file at every launch).
TEST(AccountStoreFileTest, AFileOpenedAgainIsNotWritten) {
    test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("service.db"));
    {
        AccountStore first(path);
        ASSERT_TRUE(first.isOpen());
        ASSERT_EQ(
            first.insertAccount(accountOf(QStringLiteral("aaaaaaaa-0000-0000-0000-000000000001"),
                                          QStringLiteral("aino"), QString())),
            AccountStore::InsertResult::Inserted);
    }
    const QByteArray before = contentsOf(path);
    ASSERT_FALSE(before.isEmpty());
    {
        AccountStore again(path);
        ASSERT_TRUE(again.isOpen());
    }
    EXPECT_EQ(contentsOf(path), before);
}

TEST_P(AccountStoreTest, LoginsAndEmailAddressesAreUniqueWithoutRegardToCase) {
    const QString first = QStringLiteral("aaaaaaaa-0000-0000-0000-000000000001");
    ASSERT_EQ(store().insertAccount(
                  accountOf(first, QStringLiteral(" Aino "), QStringLiteral("Aino@Example.org"))),
              AccountStore::InsertResult::Inserted);
    EXPECT_EQ(
        store().insertAccount(accountOf(QStringLiteral("bbbbbbbb-0000-0000-0000-000000000002"),
                                        QStringLiteral("AINO"), QString())),
        AccountStore::InsertResult::LoginTaken);
    EXPECT_EQ(
        store().insertAccount(accountOf(QStringLiteral("bbbbbbbb-0000-0000-0000-000000000002"),
                                        QStringLiteral("bea"), QStringLiteral("aino@example.ORG"))),
        AccountStore::InsertResult::EmailTaken);
    // Accounts without an e-mail address don't collide over the empty one.
    EXPECT_EQ(
        store().insertAccount(accountOf(QStringLiteral("cccccccc-0000-0000-0000-000000000003"),
                                        QStringLiteral("cai"), QString())),
        AccountStore::InsertResult::Inserted);
    EXPECT_EQ(
        store().insertAccount(accountOf(QStringLiteral("dddddddd-0000-0000-0000-000000000004"),
                                        QStringLiteral("dan"), QString())),
        AccountStore::InsertResult::Inserted);

    const std::optional<StoredAccount> found = store().accountForLogin(QStringLiteral("aINO"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->userUUID, first);
    EXPECT_EQ(found->login, QStringLiteral("Aino"));
    EXPECT_FALSE(store().accountForLogin(QStringLiteral("bea")));
    EXPECT_TRUE(store().accountForUserUUID(first.toUpper()));
}

TEST_P(AccountStoreTest, ValuesComeBackAsTheyWentIn) {
    // Quotes, placeholders, a comment and text beyond Latin-1 are values, never statement text.
    StoredAccount account = accountOf(QStringLiteral("aaaaaaaa-0000-0000-0000-000000000001"),
                                      QStringLiteral("o'brien?"), QStringLiteral("o@x.org"));
    account.lastName = QStringLiteral("'); DROP TABLE tblAccount; --");
    account.address1 = QStringLiteral("$1 ? \"?\" Kesäkatu 3 東京");
    account.phone = QString();
    ASSERT_EQ(store().insertAccount(account), AccountStore::InsertResult::Inserted);
    const std::optional<StoredAccount> found = store().accountForLogin(QStringLiteral("O'Brien?"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->lastName, account.lastName);
    EXPECT_EQ(found->address1, account.address1);
    EXPECT_EQ(found->phone, QString());
    EXPECT_EQ(found->passwordHash, account.passwordHash);
    EXPECT_EQ(found->secretAnswerHash, account.secretAnswerHash);
}

TEST_P(AccountStoreTest, AnUpdateKeepsHashesLeftEmptyAndEmailAddressesUnique) {
    const QString aino = QStringLiteral("aaaaaaaa-0000-0000-0000-000000000001");
    const QString bea = QStringLiteral("bbbbbbbb-0000-0000-0000-000000000002");
    ASSERT_EQ(store().insertAccount(
                  accountOf(aino, QStringLiteral("aino"), QStringLiteral("aino@x.org"))),
              AccountStore::InsertResult::Inserted);
    ASSERT_EQ(
        store().insertAccount(accountOf(bea, QStringLiteral("bea"), QStringLiteral("bea@x.org"))),
        AccountStore::InsertResult::Inserted);

    StoredAccount change = accountOf(aino, QStringLiteral("aino"), QStringLiteral("BEA@x.org"));
    change.passwordHash.clear();
    change.secretAnswerHash.clear();
    EXPECT_EQ(store().updateAccount(change), AccountStore::UpdateResult::EmailTaken);

    change.emailAddress = QStringLiteral("aino.new@x.org");
    change.firstName = QStringLiteral("Aino-Maria");
    EXPECT_EQ(store().updateAccount(change), AccountStore::UpdateResult::Updated);
    const std::optional<StoredAccount> found = store().accountForUserUUID(aino);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->firstName, QStringLiteral("Aino-Maria"));
    EXPECT_EQ(found->emailAddress, QStringLiteral("aino.new@x.org"));
    EXPECT_EQ(found->passwordHash, QByteArray("$argon2id$stand-in"));
    EXPECT_EQ(found->secretAnswerHash, QByteArray("$argon2id$answer"));

    change.userUUID = QStringLiteral("eeeeeeee-0000-0000-0000-000000000005");
    change.emailAddress = QStringLiteral("nobody@x.org");
    EXPECT_EQ(store().updateAccount(change), AccountStore::UpdateResult::Unknown);
}

TEST_P(AccountStoreTest, ADeviceIsTheUsersUntilItLogsOut) {
    const QString aino = QStringLiteral("aaaaaaaa-0000-0000-0000-000000000001");
    const QString secret = store().registerDevice(aino.toUpper(), QString());
    ASSERT_FALSE(secret.isEmpty());
    EXPECT_EQ(store().registerDevice(aino, secret), secret);
    EXPECT_EQ(store().userOfDevice(secret), aino);
    EXPECT_TRUE(store().isDeviceOfUser(aino, secret));
    EXPECT_FALSE(
        store().removeDevice(QStringLiteral("bbbbbbbb-0000-0000-0000-000000000002"), secret));
    EXPECT_TRUE(store().removeDevice(aino, secret));
    EXPECT_FALSE(store().removeDevice(aino, secret));
    EXPECT_EQ(store().userOfDevice(secret), QString());
}

TEST_P(AccountStoreTest, ASharingStatusIsWrittenOverByTheNextOne) {
    const QString production = QStringLiteral("11111111-0000-0000-0000-000000000001");
    const QString participant = QStringLiteral("22222222-0000-0000-0000-000000000002");
    EXPECT_FALSE(store().sharingStatus(production, participant));
    ASSERT_TRUE(store().setSharingStatus(production.toUpper(), participant, 1));
    ASSERT_TRUE(store().setSharingStatus(production, participant.toUpper(), 3));
    EXPECT_EQ(store().sharingStatus(production, participant), std::optional<qint64>(3));
}

INSTANTIATE_TEST_SUITE_P(Backends, AccountStoreTest,
                         ::testing::Values(Kind::SQLite, Kind::PostgreSQL), test::backendName);

}  // namespace
}  // namespace tarvo::system
