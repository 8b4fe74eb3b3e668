// The stand-in service on a temporary SQLite file: accounts, log-in and its slowdown after
// failures, account information, log-out, the update and sharing checks, who may ask about a
// production, and every kind of request it must refuse without harm.

#include "tarvo-system/system_service.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "kestrin/core/statement.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/application_version.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/soap_result_element.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "service_calls.h"
#include "support/temp_folder.h"
#include "tarvo-system/account_recovery.h"
#include "tarvo-system/mail_outbox.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/soap_request_reader.h"

namespace tarvo::system {
namespace {

using kestrin::RequestDictionary;
using kestrin::SoapOperationId;

// Drives the service in-process: requests are built by the application's own request classes and
// handed to handle() without a network, and the replies are unscrambled and split into fields.
// SystemServiceTest holds a service on a temporary database with a clock that stands still until a
// test moves it; two derived fixtures add a shared production and an account with a secret answer.
// A failed log-in closes its login for a while, so tests that go on after one first move that
// clock. Refusals are checked by comparing the sharing tables before and after, and stored secrets
// by searching the bytes of the database file.
QString k(const char* key) {
    return QString::fromLatin1(key);
}

// The host is never contacted, as the tests pass on just the path, body and headers of a request.
// The key is a parameter so that a request can be scrambled with another key than the service's
// own.
kestrin::ServiceConfiguration localConfiguration(const QByteArray& key = {}) {
    kestrin::ServiceConfiguration configuration;
    configuration.serviceURL = QUrl(QStringLiteral("http://localhost"));
    configuration.utilitiesURL = configuration.serviceURL;
    configuration.scramblerKey = key;
    return configuration;
}

// Gives a complete and acceptable set of values, so a test can replace a single one with insert()
// and know that a refusal comes from that value. The empty address lines and state come back as
// empty fields when the account information is asked for.
RequestDictionary newAccount(const QString& login, const QString& password, const QString& email) {
    return {{k(kestrin::TRSOAPLogin), login},
            {k(kestrin::TRSOAPPassword), password},
            {k(kestrin::TRSOAPFirstName), QStringLiteral("Aino")},
            {k(kestrin::TRSOAPLastName), QStringLiteral("Virtanen")},
            {k(kestrin::TRSOAPPhone), QStringLiteral("+358 40 123 4567")},
            {k(kestrin::TRSOAPEmailAddress), email},
            {k(kestrin::TRSOAPAddress1), QStringLiteral("Mannerheimintie 1")},
            {k(kestrin::TRSOAPAddress2), QString()},
            {k(kestrin::TRSOAPAddress3), QString()},
            {k(kestrin::TRSOAPCity), QStringLiteral("Helsinki")},
            {k(kestrin::TRSOAPState), QString()},
            {k(kestrin::TRSOAPPostalCode), QStringLiteral("00100")},
            {k(kestrin::TRSOAPMasterCountryUUID),
             QStringLiteral("c0ffee00-0000-0000-0000-000000000246")},
            {k(kestrin::TRSOAPDataMethod), QStringLiteral("2")},
            {k(kestrin::TRSOAPSecretHint), QStringLiteral("First pet?")},
            {k(kestrin::TRSOAPSecretHintResponse), QStringLiteral("Mirri-the-cat")},
            {k(kestrin::TRSOAPNameForSignature), QStringLiteral("A. Virtanen")},
            {k(kestrin::TRSOAPSignatureFontName), QStringLiteral("Zapfino")},
            {k(kestrin::TRSOAPSignatureFontSize), QStringLiteral("18")}};
}

// The log of the service while it lives.
class LogCapture {
public:
    // Qt takes a plain function as message handler, so the lambda can capture nothing and finds
    // the list through the static pointer. The pointer is set before the handler is installed,
    // since the handler dereferences it at the first message. For the same reason only one capture
    // can be alive at a time.
    LogCapture() {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& line) { *s_lines << line; });
    }
    // The earlier handler is put back before the pointer is cleared. The other way round, a
    // message logged in between would reach the lambda with a null pointer.
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    const QStringList& lines() const { return m_lines; }

private:
    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

TEST(LogInPolicyTest, EachFailureDoublesTheWaitUpToTheLongest) {
    const LogInPolicy policy;
    std::vector<qint64> waits;
    for (int failures = 0; failures <= 8; ++failures) {
        waits.push_back(policy.waitAfter(failures).count());
    }
    // The wait starts at 250 ms and doubles with each failure: the sixth gives 250 * 32 = 8000 ms,
    // which is the longest, and the seventh and eighth stay there. No failure means no wait.
    EXPECT_EQ(waits, (std::vector<qint64>{0, 250, 500, 1000, 2000, 4000, 8000, 8000, 8000}));
    // A count this high guards the limit itself: 250 doubled 999 times does not fit in 64 bits, so
    // the policy must stop at the longest wait without computing the full product.
    EXPECT_EQ(policy.waitAfter(1000).count(), 8000);
}

class SystemServiceTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    // The service's throttle reads m_now, which only the test moves on.
    void open(SystemServiceOptions options = {}) {
        // The running service is let go before the next one opens the same file. The folder stays
        // the same, so accounts made before a second open() are still there after it, which the
        // tests of stored hashes rely on.
        m_service.reset();
        // Overwrites the path in the options given, so that callers may leave it empty and set
        // just the key or the version.
        options.databasePath = databasePath();
        // The lambda reads m_now at every call, so moving the member moves the service's waiting
        // times at once. This clock concerns the waits after failed log-ins; dates and expiries
        // follow the separate clock given to setClock().
        m_service = std::make_unique<SystemService>(options, [this] { return m_now; });
        ASSERT_TRUE(m_service->isReady());
    }

    // Lets the time pass that closes a login for longest.
    void passTheLongestDelay() { m_now += LogInPolicy{}.longestWait; }

    QString databasePath() const { return m_folder.filePath(QStringLiteral("tarvo-system.db")); }

    // `device` goes in the caller's device header when given.
    SystemReply post(SoapOperationId id, const RequestDictionary& values,
                     const QByteArray& key = {}, const QString& device = {}) {
        // The builder may give no request. As this helper returns a value, ASSERT cannot be used;
        // the failure is recorded with EXPECT and an empty reply goes back, so the optional is not
        // read when it holds nothing.
        std::optional<kestrin::TarvSOAPRequest> request =
            kestrin::TRScheduleRequests(localConfiguration(key)).request(id, values);
        EXPECT_TRUE(request.has_value());
        if (!request) {
            return {};
        }
        // The device secret goes into a header and not into the values. Several requests also
        // carry a device identifier in their body, and the tests can make the two differ.
        request->setCallerDevice(device);
        return m_service->handle(request->url().path(), request->body(), request->headers());
    }

    // The reply's result fields, unscrambled and split; empty when there is no readable result.
    static QStringList fields(const SystemReply& reply, SoapOperationId id,
                              const QByteArray& key = {}) {
        // When the element is absent or its text cannot be unscrambled, the list is empty. Tests
        // read it with value(n), which gives an empty string beyond the end, so a broken reply
        // shows up as a failed comparison and not as a crash.
        bool ok = false;
        const QString text = kestrin::stringWithDecryption(
            kestrin::valueForTag(QString::fromUtf8(reply.body), kestrin::soapResultElement(id)),
            key, &ok);
        return ok ? text.split(u'|') : QStringList();
    }

    QStringList call(SoapOperationId id, const RequestDictionary& values,
                     const QString& device = {}) {
        const SystemReply reply = post(id, values, {}, device);
        // A refusal also arrives with status 200 and tells its reason in the fields: status, then
        // code, then message. Other HTTP statuses are for requests that could not be assigned to
        // an operation, and the tests read those through post() or handle().
        EXPECT_EQ(reply.httpStatus, 200);
        return fields(reply, id);
    }

    // The device identifier travels in the values here, as the one the device had before, and no
    // device header is sent. Left empty, it asks for a new identifier.
    QStringList logIn(const QString& login, const QString& password, const QString& deviceID = {}) {
        return call(SoapOperationId::validateLogin, {{k(kestrin::TRSOAPLogin), login},
                                                     {k(kestrin::TRSOAPPassword), password},
                                                     {k(kestrin::TRSOAPDeviceID), deviceID},
                                                     {k(kestrin::TRSOAPAppNumber), "1"},
                                                     {k(kestrin::TRSOAPDeviceType), "1"}});
    }

    // What a test needs to act as somebody: the login and password for requests that name them,
    // the UUID for the values and the device secret for the header. A default-made one stands for
    // a caller with nothing to show.
    struct Account {
        QString login;
        QString password;
        QString userUUID;
        QString deviceID;
    };

    // A new account, logged in on the device its creation registered.
    Account signUp(const QString& login) {
        // The password is derived from the login, "secret-owner" for "owner", so it differs
        // between accounts and always has the six characters a password needs. The reply to the
        // creation gives status, user UUID and device secret in this order.
        Account account{login, QStringLiteral("secret-") + login, {}, {}};
        RequestDictionary values =
            newAccount(login, account.password, login + QStringLiteral("@example.com"));
        values.insert(k(kestrin::TRSOAPSecretHintResponse), QString());  // one slow hash less
        const QStringList created = call(SoapOperationId::addTarvoSystemAccount, values);
        EXPECT_EQ(created.value(0), "SUCCESS") << created.join(u'|').toStdString();
        account.userUUID = created.value(1);
        account.deviceID = created.value(2);
        return account;
    }

    // The caller's invitation of the participant to the production.
    static RequestDictionary invitation(const Account& caller, const QString& production,
                                        const QString& participant) {
        // The owner's name in these values is deliberately not the one newAccount() registers. The
        // test of the invitation mail expects the registered name there, which shows that the
        // service takes the inviter from the account and not from the request.
        return {{k(kestrin::TRSOAPTarvoSystemUserUUID), caller.userUUID},
                {k(kestrin::TRSOAPDeviceID), caller.deviceID},
                {k(kestrin::TRSOAPFileOwnerFirstName), "Olli"},
                {k(kestrin::TRSOAPFileOwnerLastName), "Owner"},
                {k(kestrin::TRSOAPFileOwnerTitle), "Producer"},
                {k(kestrin::TRSOAPFileOwnerEmailAddress), "owner@example.com"},
                {k(kestrin::TRSOAPProductionUUID), production},
                {k(kestrin::TRSOAPProductionName), "Talvi"},
                {k(kestrin::TRSOAPParticipantUUID), participant},
                {k(kestrin::TRSOAPFirstName), "Pia"},
                {k(kestrin::TRSOAPLastName), "Pending"},
                {k(kestrin::TRSOAPEmailAddress), "pia@example.com"},
                {k(kestrin::TRSOAPParticipantTitle), "Gaffer"}};
    }

    // Every row of the service's sharing tables, to show that a refusal changed nothing.
    QStringList sharingContents() const {
        // Opens a second, read-only connection beside the running service, so the reading itself
        // cannot change what is compared. The rows are ordered by their leading columns, because
        // otherwise equal contents could come in a different order and look like a change.
        sqlite3* database = nullptr;
        EXPECT_EQ(sqlite3_open_v2(databasePath().toUtf8().constData(), &database,
                                  SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        QStringList rows;
        for (const char* sql : {"SELECT * FROM tblSharedProduction ORDER BY 1",
                                "SELECT * FROM tblInvitation ORDER BY 1, 2",
                                "SELECT * FROM tblSharingParticipant ORDER BY 1, 2",
                                "SELECT * FROM tblContactChange ORDER BY 1"}) {
            // The statement lives for one round of the loop and is gone before the connection is
            // closed; sqlite3_close refuses to close while a statement is still unfinished.
            kestrin::Statement select(database, sql);
            while (select.step() == SQLITE_ROW) {
                QStringList row;
                for (int column = 0; column < select.columnCount(); ++column) {
                    row << select.columnText(column);
                }
                rows << row.join(u'|');
            }
        }
        sqlite3_close(database);
        return rows;
    }

    // The order of the members matters at the end of a test: the service goes first, then the
    // clock its lambda reads, and last the folder with its files.
    test::TempFolder m_folder;
    std::chrono::steady_clock::time_point m_now{};
    std::unique_ptr<SystemService> m_service;
};

TEST_F(SystemServiceTest, CreatedAccountLogsInWithItsPasswordOnly) {
    const QStringList created = call(SoapOperationId::addTarvoSystemAccount,
                                     newAccount("aino", "correct horse", "aino@example.com"));
    ASSERT_EQ(created.size(), 3) << created.join(u'|').toStdString();
    EXPECT_EQ(created[0], "SUCCESS");
    const QString userUUID = created[1];
    // UUIDs are given out in lower case and in the full form of 36 characters, whatever the case
    // in which applications later send them back.
    EXPECT_EQ(userUUID, userUUID.toLower());
    EXPECT_EQ(userUUID.size(), 36);
    EXPECT_FALSE(created[2].isEmpty());

    // The login is typed in capitals here and must find the account made in lower case. The
    // password below is compared exactly, since "Correct horse" is refused.
    const QStringList loggedIn = logIn("AINO", "correct horse");
    ASSERT_EQ(loggedIn.size(), 4);
    EXPECT_EQ(loggedIn[0], "SUCCESS");
    EXPECT_EQ(loggedIn[1], userUUID);
    EXPECT_FALSE(loggedIn[2].isEmpty());

    // The same device logging in again keeps its identifier.
    EXPECT_EQ(logIn("aino", "correct horse", loggedIn[2]).value(2), loggedIn[2]);

    // Covers a changed case, an empty password, a mere beginning of the right one and an unknown
    // login. All four must give the same code, so the answer does not tell an unknown login from a
    // wrong password.
    for (const auto& [login, password] :
         {std::pair{"aino", "Correct horse"}, std::pair{"aino", ""}, std::pair{"aino", "correct"},
          std::pair{"nobody", "correct horse"}}) {
        // Needed before each try, because the failure before it has closed the login; without it
        // the second try would be answered with kErrorLoginClosed instead of kErrorLoginFailed.
        passTheLongestDelay();
        const QStringList refused = logIn(login, password);
        EXPECT_EQ(refused.value(0), "FAILURE") << login << " / " << password;
        EXPECT_EQ(refused.value(1), kErrorLoginFailed);
    }
}

TEST_F(SystemServiceTest, DuplicateLoginAndEmailAreRefusedWithTheirCodes) {
    ASSERT_EQ(call(SoapOperationId::addTarvoSystemAccount,
                   newAccount("aino", "secret1", "aino@example.com"))
                  .value(0),
              "SUCCESS");
    const QStringList sameLogin = call(SoapOperationId::addTarvoSystemAccount,
                                       newAccount("Aino", "secret2", "other@example.com"));
    EXPECT_EQ(sameLogin.value(0), "FAILURE");
    // The codes are written as numbers on purpose: they are what travels to the application, so a
    // changed constant in the service would be noticed here.
    EXPECT_EQ(sameLogin.value(1), "-60024");
    // A new login with an address that differs from the taken one in its case alone. E-mail
    // addresses, like logins, are compared without regard to case.
    const QStringList sameEmail = call(SoapOperationId::addTarvoSystemAccount,
                                       newAccount("eino", "secret2", "AINO@example.com"));
    EXPECT_EQ(sameEmail.value(1), "-60067");
    // The refused accounts do not exist.
    EXPECT_EQ(logIn("eino", "secret2").value(1), kErrorLoginFailed);
}

TEST_F(SystemServiceTest, AccountValuesTheRepliesCannotCarryAreRefused) {
    struct Case {
        const char* key;
        QString value;
    };
    // Three characters are one too few for a login and five are one too few for a password, as the
    // accepted pair of four and six below confirms. The "|" separates the fields of a reply, so a
    // value containing it would shift every field after it when the account is read back.
    const Case cases[] = {{kestrin::TRSOAPLogin, QStringLiteral("abc")},
                          {kestrin::TRSOAPPassword, QStringLiteral("12345")},
                          {kestrin::TRSOAPCity, QStringLiteral("Espoo|Esbo")},
                          {kestrin::TRSOAPLogin, QStringLiteral("ai|no")}};
    for (const Case& c : cases) {
        RequestDictionary values = newAccount("aino", "secret1", "aino@example.com");
        values.insert(k(c.key), c.value);
        const QStringList reply = call(SoapOperationId::addTarvoSystemAccount, values);
        EXPECT_EQ(reply.value(1), kErrorInvalidValue) << c.key;
    }
    // Four and six characters are enough.
    EXPECT_EQ(call(SoapOperationId::addTarvoSystemAccount,
                   newAccount("abcd", "123456", "abcd@example.com"))
                  .value(0),
              "SUCCESS");
}

TEST_F(SystemServiceTest, SecretsAreStoredOnlyAsSlowHashes) {
    const QString password = QStringLiteral("Pässwörd-9f3a");
    ASSERT_EQ(call(SoapOperationId::addTarvoSystemAccount,
                   newAccount("aino", password, "aino@example.com"))
                  .value(0),
              "SUCCESS");
    // Closing the service before reading makes sure that its writes have reached the file; an open
    // database may still hold some of them elsewhere.
    m_service.reset();  // close the file

    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("$argon2id$"));
    EXPECT_TRUE(bytes.contains("Helsinki"));  // plain columns are readable, so the search works
    // Each secret is looked for in three forms: as UTF-8, as UTF-16, which SQLite can also store,
    // and in the scrambled form used for requests. The scrambling can be undone, so a secret kept
    // that way would count as readable.
    for (const QString& secret : {password, QStringLiteral("Mirri-the-cat")}) {
        // The length is given in bytes, two for each UTF-16 unit, because the text itself may
        // contain zero bytes that would otherwise end it early.
        const QByteArray utf16(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2);
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << secret.toStdString();
        EXPECT_FALSE(bytes.contains(utf16)) << secret.toStdString();
        EXPECT_FALSE(bytes.contains(kestrin::stringWithEncryption(secret).toUtf8()));
    }
    EXPECT_EQ(QFile::permissions(databasePath()) & (QFile::ReadOther | QFile::ReadGroup), 0);

    open();  // the hash still verifies after reopening
    EXPECT_EQ(logIn("aino", password).value(0), "SUCCESS");
}

TEST_F(SystemServiceTest, AccountInformationGivesTheStoredFieldsButNoSecret) {
    const QStringList created = call(SoapOperationId::addTarvoSystemAccount,
                                     newAccount("aino", "secret1", "aino@example.com"));
    const QString userUUID = created.value(1);
    const auto info = [&](const QString& password, const QString& uuid) {
        return call(SoapOperationId::getTarvoSystemAccountInfo,
                    {{k(kestrin::TRSOAPLogin), "aino"},
                     {k(kestrin::TRSOAPPassword), password},
                     {k(kestrin::TRSOAPTarvoSystemUserUUID), uuid}});
    };
    // An empty UUID asks for the caller's own account. Of the 21 fields, the fourth and the
    // eighteenth are always empty: they stand where the password and the secret answer would
    // follow the login and the question. Keeping the empty places leaves the position of every
    // other field unchanged.
    const QStringList f = info("secret1", QString());
    ASSERT_EQ(f.size(), 21) << f.join(u'|').toStdString();
    const QStringList expected{"SUCCESS",
                               userUUID,
                               "aino",
                               "",
                               "Aino",
                               "Virtanen",
                               "+358 40 123 4567",
                               "aino@example.com",
                               "Mannerheimintie 1",
                               "",
                               "",
                               "Helsinki",
                               "",
                               "00100",
                               "c0ffee00-0000-0000-0000-000000000246",
                               "2",
                               "First pet?",
                               "",
                               "A. Virtanen",
                               "Zapfino",
                               "18"};
    EXPECT_EQ(f, expected);
    // The account's own UUID is accepted as well, in either case. A UUID that does not belong to
    // an account sharing with the caller is answered below like a failed log-in, although the
    // password is right.
    EXPECT_EQ(info("secret1", userUUID.toUpper()).value(0), "SUCCESS");

    // A wrong password counts as a failed log-in here too and closes the login, hence the delay
    // before the next request.
    EXPECT_EQ(info("secret2", QString()).value(1), kErrorLoginFailed);
    passTheLongestDelay();
    EXPECT_EQ(info("secret1", QStringLiteral("00000000-0000-0000-0000-000000000000")).value(1),
              kErrorLoginFailed);
}

TEST_F(SystemServiceTest, LogOutForgetsTheDeviceOnce) {
    const QString userUUID = call(SoapOperationId::addTarvoSystemAccount,
                                  newAccount("aino", "secret1", "aino@example.com"))
                                 .value(1);
    const QString deviceID = logIn("aino", "secret1").value(2);
    const RequestDictionary values{{k(kestrin::TRSOAPTarvoSystemUserUUID), userUUID.toUpper()},
                                   {k(kestrin::TRSOAPDeviceID), deviceID},
                                   {k(kestrin::TRSOAPAppNumber), "1"},
                                   {k(kestrin::TRSOAPDeviceType), "1"}};
    // The log-out needs the device secret in the header, not just in the values. The first call
    // removes it, so the identical second call comes from a device that is no longer known.
    EXPECT_EQ(call(SoapOperationId::logout, values, deviceID), QStringList{"SUCCESS"});
    EXPECT_EQ(call(SoapOperationId::logout, values, deviceID).value(1), kErrorUnknownDevice);
    // A logged-out device identifier is not handed back at the next log-in.
    EXPECT_NE(logIn("aino", "secret1", deviceID).value(2), deviceID);
}

// A device secret is kept only as its hash: neither the secret of a creation nor that of a log-in
// is anywhere in the file. An earlier file's devices, kept in clear, are forgotten.
TEST_F(SystemServiceTest, DeviceSecretsAreKeptOnlyAsHashes) {
    // The service that SetUp opened must let go of the file before the test writes to it. Opening
    // it again afterwards makes the service start on a file that already holds the earlier table.
    m_service.reset();
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(databasePath().toUtf8().constData(), &database), SQLITE_OK);
        // This succeeds only because the service has made no table of this name itself. The single
        // row holds an identifier in clear text, which the search at the end must no longer find.
        ASSERT_EQ(sqlite3_exec(database,
                               "CREATE TABLE tblDevice (DeviceID TEXT PRIMARY KEY NOT NULL, "
                               "UserUUID TEXT NOT NULL); INSERT INTO tblDevice VALUES "
                               "('clear-device-id-of-before', 'someone')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(database);
    }
    open();
    const Account aino = signUp("aino");
    const QString second = logIn(aino.login, aino.password).value(2);
    // The secrets must be long enough to be neither guessed nor found in the file by chance, and
    // each log-in without an identifier must bring a new one.
    ASSERT_GE(aino.deviceID.size(), 40);
    ASSERT_GE(second.size(), 40);
    ASSERT_NE(second, aino.deviceID);
    m_service.reset();
    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The search covers the whole file and not just the tables. A plain delete in SQLite can leave
    // the old text in freed pages, so forgetting the earlier devices has to remove their bytes as
    // well.
    const QByteArray bytes = file.readAll();
    for (const QString& secret :
         {aino.deviceID, second, QStringLiteral("clear-device-id-of-before")}) {
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << secret.toStdString();
    }
}

TEST_F(SystemServiceTest, UpdateCheckOffersTheConfiguredVersion) {
    const RequestDictionary values{{k(kestrin::OSKELARProduct), "TARVO"},
                                   {k(kestrin::OSKELARPlatform), "2"}};
    // Unconfigured: this build's own version, which the application of the same build takes as
    // current.
    EXPECT_EQ(call(SoapOperationId::checkForAppUpdates, values),
              (QStringList{"Success", QString::fromLatin1(kestrin::kTarvoVersion)}));

    // The configuration's line, read at each check.
    const QString configuration = serviceConfigurationPath(databasePath());
    {
        QFile file(configuration);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The permissions are narrowed to the owner before anything is written, so the contents
        // are never readable to others, not even briefly.
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        file.write("# the version users must have\ncurrentApplicationVersion = 3.0.2\n");
    }
    // The service was not reopened after the file was written, so this answer shows that the
    // version is read at the time of the check.
    EXPECT_EQ(call(SoapOperationId::checkForAppUpdates, values), (QStringList{"Success", "3.0.2"}));
    // The file is removed first so that the version in the options is the one configured source
    // for the next answers.
    ASSERT_TRUE(QFile::remove(configuration));

    open({.databasePath = {}, .scramblerKey = {}, .latestApplicationVersion = "2.4.1"});
    EXPECT_EQ(call(SoapOperationId::checkForAppUpdates, values), (QStringList{"Success", "2.4.1"}));
    EXPECT_EQ(call(SoapOperationId::checkForAppUpdates,
                   {{k(kestrin::OSKELARProduct), "OTHER"}, {k(kestrin::OSKELARPlatform), "2"}})
                  .value(0),
              "Failure");
}

// Each service writes the status in its own form: the account service "SUCCESS" and "FAILURE",
// the production and company services "Success" and "Failure".
TEST_F(SystemServiceTest, EachServiceWritesTheStatusInItsOwnForm) {
    const Account aino = signUp("aino");
    const RequestDictionary tarvo{{k(kestrin::OSKELARProduct), "TARVO"},
                                  {k(kestrin::OSKELARPlatform), "2"}};
    const RequestDictionary other{{k(kestrin::OSKELARProduct), "OTHER"},
                                  {k(kestrin::OSKELARPlatform), "2"}};
    // The answers are computed while the table is filled, from top to bottom. The refused log-in
    // comes after the good one, and the requests that follow do not use the password, so the
    // closed login does not affect them.
    const struct {
        const char* what;
        QStringList answer;
        QString status;
    } cases[] = {
        {"a log-in", logIn("aino", aino.password), "SUCCESS"},
        {"a refused log-in", logIn("aino", "wrong"), "FAILURE"},
        {"an update check", call(SoapOperationId::checkForAppUpdates, tarvo), "Success"},
        {"a refused update check", call(SoapOperationId::checkForAppUpdates, other), "Failure"},
        {"the projects list",
         call(SoapOperationId::getProjectsList,
              {{k(kestrin::TRSOAPTarvoSystemUserUUID), aino.userUUID}}, aino.deviceID),
         "Success"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer.value(0), c.status)
            << c.what << ": " << c.answer.join(u'|').toStdString();
    }
}

// The status goes to the production's participants only (it went to anyone before), from the
// device its header names.
TEST_F(SystemServiceTest, SharingStatusIsReportedOnlyForKnownParticipants) {
    const Account owner = signUp("owner");
    // The first invitation makes its sender the production's owner, which entitles this device to
    // ask about participants at all. Without it the request below would fail for not sharing the
    // production, not for the missing record.
    ASSERT_EQ(call(SoapOperationId::inviteParticipant,
                   invitation(owner, "AAAAAAAA-0000-0000-0000-000000000001",
                              "cccccccc-0000-0000-0000-000000000003"),
                   owner.deviceID),
              QStringList{"Success"});
    const RequestDictionary values{
        {k(kestrin::TRSOAPProductionUUID), "AAAAAAAA-0000-0000-0000-000000000001"},
        {k(kestrin::TRSOAPParticipantUUID), "bbbbbbbb-0000-0000-0000-000000000002"}};
    // The participant asked about was never invited; the invitation above was for another one. An
    // entitled caller thus learns that there is no record, which is a different code from that of
    // a stranger.
    const QStringList unknown =
        call(SoapOperationId::checkParticipantDataSharingStatus, values, owner.deviceID);
    EXPECT_EQ(unknown.value(0), "Failure");
    EXPECT_EQ(unknown.value(1), kErrorNoSharingRecord);

    // Writes a status directly, without an invitation. Both UUIDs have the opposite case to those
    // in the request, so the record has to be found regardless of case.
    ASSERT_TRUE(m_service->setSharingStatus("aaaaaaaa-0000-0000-0000-000000000001",
                                            "BBBBBBBB-0000-0000-0000-000000000002", 7));
    EXPECT_EQ(call(SoapOperationId::checkParticipantDataSharingStatus, values, owner.deviceID),
              (QStringList{"Success", "7"}));
    // Without a logged-in device the status is not given.
    EXPECT_EQ(call(SoapOperationId::checkParticipantDataSharingStatus, values),
              (QStringList{"Failure", kErrorUnknownDevice, "This device is not logged in."}));
}

TEST_F(SystemServiceTest, OperationsNotOfferedAnswerAClearFailure) {
    // The request is well formed and known, just not offered. It still gets its own result element
    // with a code and a message that is not empty, so an application can show the reason.
    const QStringList reply = call(SoapOperationId::getCurrentProjectsList,
                                   {{k(kestrin::TRSOAPTarvoSystemUserUUID), "someone"},
                                    {k(kestrin::TRSOAPCurrentCallSheets), ""}});
    EXPECT_EQ(reply.value(0), "Failure");
    EXPECT_EQ(reply.value(1), kErrorUnsupportedOperation);
    EXPECT_FALSE(reply.value(2).isEmpty());
}

TEST_F(SystemServiceTest, AnotherScramblerKeyIsRefusedAndTheOwnKeyAnswered) {
    const QByteArray key("deployment key");
    open({.databasePath = {}, .scramblerKey = key, .latestApplicationVersion = "1.0"});
    const RequestDictionary values{{k(kestrin::OSKELARProduct), "TARVO"},
                                   {k(kestrin::OSKELARPlatform), "2"}};
    // This request is scrambled without the service's key and cannot be read. The refusal is
    // scrambled with the service's own key, which is why fields() is given that key and not the
    // one used for sending.
    const SystemReply foreign = post(SoapOperationId::checkForAppUpdates, values);
    EXPECT_EQ(fields(foreign, SoapOperationId::checkForAppUpdates, key).value(1),
              kErrorMalformedRequest);
    const SystemReply own = post(SoapOperationId::checkForAppUpdates, values, key);
    EXPECT_EQ(fields(own, SoapOperationId::checkForAppUpdates, key),
              (QStringList{"Success", "1.0"}));
}

// What a run of tries at once gets: one password check, then refusals that check nothing, the
// right password among them, until the login's delay has passed.
TEST_F(SystemServiceTest, WrongPasswordsInARowCloseTheLoginEvenToTheRightOne) {
    const Account aino = signUp("aino");
    // The full answers are compared. The wait after a first failure is 250 ms, and the message
    // rounds it up to a whole second.
    const QStringList failed{"FAILURE", kErrorLoginFailed, "Log in failed."};
    const QStringList closed{"FAILURE", kErrorLoginClosed,
                             "Too many failed log-ins for this login. Try again in 1 second."};
    EXPECT_EQ(logIn("aino", "wrong-guess"), failed);
    // The clock stands still here, so these 29 tries all fall within the first wait. They have to
    // be refused without a check, and the right password after them as well.
    for (int attempt = 1; attempt < 30; ++attempt) {
        ASSERT_EQ(logIn("aino", "wrong-guess"), closed) << attempt;
    }
    EXPECT_EQ(logIn("aino", aino.password), closed);
    // The refused tries were not counted: the first delay ends the closing.
    m_now += LogInPolicy{}.firstWait;
    // Only the first failure may have counted. Had the 29 refused tries counted too, the wait
    // would have grown to 8000 ms and these 250 ms would not be enough.
    EXPECT_EQ(logIn("aino", aino.password).value(0), "SUCCESS");
}

TEST_F(SystemServiceTest, EachFailureClosesTheLoginLongerUntilTheRightPasswordAfterTheDelay) {
    const Account aino = signUp("aino");
    const Account eino = signUp("eino");
    LogCapture log;
    // The messages checked below are logged at info level, which is switched on for the service's
    // category here and put back to the default after the loop.
    QLoggingCategory::setFilterRules(QStringLiteral("tarvo.system.info=true"));
    // The wait each failure brings, as the refusal that follows it at once tells it.
    const char* const told[] = {"1 second",  "1 second",  "1 second", "2 seconds",
                                "4 seconds", "8 seconds", "8 seconds"};
    for (const char* wait : told) {
        SCOPED_TRACE(wait);
        // Every round starts after the longest delay, so the wrong password is really checked and
        // counts as one more failure. The passing of time alone does not reset the count; the
        // growing waits depend on that.
        EXPECT_EQ(logIn("aino", "wrong-guess"),
                  (QStringList{"FAILURE", kErrorLoginFailed, "Log in failed."}));
        const QString refusal = QStringLiteral(
                                    "Too many failed log-ins for this login. Try again "
                                    "in %1.")
                                    .arg(QLatin1String(wait));
        EXPECT_EQ(logIn("aino", aino.password),
                  (QStringList{"FAILURE", kErrorLoginClosed, refusal}));
        // Any request with the password is closed alike, whatever the case and spaces of the
        // login; another login is not.
        EXPECT_EQ(call(SoapOperationId::getTarvoSystemAccountInfo,
                       {{k(kestrin::TRSOAPLogin), " AINO "},
                        {k(kestrin::TRSOAPPassword), aino.password},
                        {k(kestrin::TRSOAPTarvoSystemUserUUID), QString()}})
                      .value(1),
                  kErrorLoginClosed);
        // The second account logs in from the same client while the first is closed, so the wait
        // belongs to the login and not to the address alone.
        EXPECT_EQ(logIn("eino", eino.password).value(0), "SUCCESS");
        passTheLongestDelay();
    }
    QLoggingCategory::setFilterRules(QString());
    // The 1000 ms are the wait after the third failure and the 8000 ms below the one from the
    // sixth on, so both lines must have appeared during the seven rounds.
    EXPECT_TRUE(log.lines().contains(QStringLiteral(
        "a log-in failed; its address and login wait 1000 ms before their next check")))
        << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("a log-in was refused unchecked: its client waits 8000 ms more")));
    // Neither the passwords nor the login itself may be in the log, as someone may type a password
    // into the login field. Both spellings of the login that were sent are looked for.
    for (const QString& line : log.lines()) {
        for (const QString& secret : {QStringLiteral("wrong-guess"), aino.password,
                                      QStringLiteral("aino"), QStringLiteral("AINO")}) {
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        }
    }

    // After the delay the right password logs in, and the failures count from one again.
    EXPECT_EQ(logIn("Aino", aino.password).value(0), "SUCCESS");
    // This failure comes after a success, so it counts as the first again: the shortest wait is
    // enough for the next log-in to be checked.
    EXPECT_EQ(logIn("aino", "wrong-guess").value(1), kErrorLoginFailed);
    m_now += LogInPolicy{}.firstWait;
    EXPECT_EQ(logIn("aino", aino.password).value(0), "SUCCESS");
}

// A login without an account is answered as a known one with a wrong password, closed alike, so
// neither the answer nor its time tells whether the account exists.
TEST_F(SystemServiceTest, AnUnknownLoginIsClosedAsAKnownOne) {
    signUp("aino");
    std::vector<QStringList> known;
    std::vector<QStringList> unknown;
    // Both logins are tried at the same moment of the test's clock, so any difference between the
    // two lists can come only from whether the account exists.
    const auto tryBoth = [&] {
        known.push_back(logIn("aino", "wrong-guess"));
        unknown.push_back(logIn("nobody", "wrong-guess"));
    };
    tryBoth();
    tryBoth();
    // The wait after the first failure has passed, so the next try is checked again and the one
    // after it refused. This gives the order failed, closed, failed, closed.
    m_now += LogInPolicy{}.firstWait;
    tryBoth();
    tryBoth();
    // The whole replies are compared, message included, so the number of seconds told must also be
    // the same for a login without an account.
    EXPECT_EQ(known, unknown);
    std::vector<QString> codes;
    for (const QStringList& reply : unknown) {
        codes.push_back(reply.value(1));
    }
    EXPECT_EQ(codes, (std::vector<QString>{kErrorLoginFailed, kErrorLoginClosed, kErrorLoginFailed,
                                           kErrorLoginClosed}));
}

// A server asks first what a request needs: a client that failed waits before its next check,
// one that did not is not slowed; the password work comes only after the wait, and a try
// without it is refused unchecked. A success clears that client's failures of the login.
TEST_F(SystemServiceTest, AClientWaitsAfterItsFailuresAndAnotherDoesNot) {
    const Account aino = signUp("aino");
    // Gives the complete bytes of an HTTP request. The two helpers below cut off the header part,
    // which ends at the first empty line, four bytes long as "\r\n\r\n", and pass on the body.
    const auto request = [](const QString& login, const QString& password) {
        return test::httpRequestBytes(SoapOperationId::validateLogin,
                                      {{k(kestrin::TRSOAPLogin), login},
                                       {k(kestrin::TRSOAPPassword), password},
                                       {k(kestrin::TRSOAPTarvoSystemUserUUID), QString()},
                                       {k(kestrin::TRSOAPDeviceID), QString()},
                                       {k(kestrin::TRSOAPAppNumber), QStringLiteral("1")},
                                       {k(kestrin::TRSOAPDeviceType), QStringLiteral("1")}});
    };
    // Takes the password work done beforehand, or null when there is none. The reply to a request
    // depends on this work, on the address and on the login together.
    const auto handled = [this, &request](const QString& password, const QString& address,
                                          PasswordWork* done) {
        const QByteArray bytes = request(QStringLiteral("aino"), password);
        const QByteArray body = bytes.mid(bytes.indexOf("\r\n\r\n") + 4);
        return test::replyFields(
            m_service->handle(QStringLiteral("/AccountService.asmx"), body, {}, address, done).body,
            SoapOperationId::validateLogin);
    };
    // The step a server takes before handle(): it tells how long the client has to wait and which
    // password checks the request needs, so that the slow work can run before the request itself
    // is answered.
    const auto prepared = [this, &request](const QString& password, const QString& address) {
        const QByteArray bytes = request(QStringLiteral("aino"), password);
        return m_service->prepare(QStringLiteral("/AccountService.asmx"),
                                  bytes.mid(bytes.indexOf("\r\n\r\n") + 4), address);
    };
    // Two addresses from the ranges reserved for documentation. The first stands for someone
    // guessing, the second for the account's user elsewhere.
    const QString guesser = QStringLiteral("192.0.2.7");
    const QString user = QStringLiteral("198.51.100.4");

    RequestPreparation first = prepared(QStringLiteral("wrong-guess"), guesser);
    EXPECT_EQ(first.wait.count(), 0);
    // Exactly one check is prepared for one password. It is run here and its result handed to
    // handle(), where the failure is counted against this address and login.
    ASSERT_EQ(first.work.checks.size(), 1);
    first.work.run();
    EXPECT_EQ(handled(QStringLiteral("wrong-guess"), guesser, &first.work).value(1),
              kErrorLoginFailed);

    const RequestPreparation again = prepared(aino.password, guesser);
    // During the wait no password work is prepared, so a guesser costs the service no slow
    // hashing. handle() without that work refuses the request as closed, even though the password
    // is now the right one.
    EXPECT_EQ(again.wait, LogInPolicy{}.firstWait);
    EXPECT_TRUE(again.work.isEmpty());
    EXPECT_EQ(handled(aino.password, guesser, nullptr).value(1), kErrorLoginClosed);

    // The same login from the other address has no wait and succeeds. Somebody guessing therefore
    // cannot lock the user out from another address.
    RequestPreparation elsewhere = prepared(aino.password, user);
    EXPECT_EQ(elsewhere.wait.count(), 0);
    elsewhere.work.run();
    EXPECT_EQ(handled(aino.password, user, &elsewhere.work).value(0), "SUCCESS");

    m_now += LogInPolicy{}.firstWait;
    RequestPreparation waited = prepared(aino.password, guesser);
    EXPECT_EQ(waited.wait.count(), 0);
    waited.work.run();
    EXPECT_EQ(handled(aino.password, guesser, &waited.work).value(0), "SUCCESS");
    // The success has cleared the failure, so there is no wait. That the password is wrong does
    // not matter yet, as the preparation does not judge it; only the check's result does.
    EXPECT_EQ(prepared(QStringLiteral("wrong-guess"), guesser).wait.count(), 0);
}

// One rule for a typed login: the spaces creation trims are trimmed at log-in too.
TEST_F(SystemServiceTest, ALoginIsTrimmedAtCreationAndAtLogIn) {
    const QStringList created = call(SoapOperationId::addTarvoSystemAccount,
                                     newAccount("  aino\t", "secret-aino", "aino@example.com"));
    ASSERT_EQ(created.value(0), "SUCCESS");
    for (const char* typed : {" aino ", "\tAINO"}) {
        const QStringList loggedIn = logIn(typed, "secret-aino");
        EXPECT_EQ(loggedIn.value(0), "SUCCESS") << typed;
        // The fourth field of a log-in's reply is the login as stored, so it reads the same
        // however it was typed.
        EXPECT_EQ(loggedIn.value(3), "aino") << typed;
    }
    // Only spaces at the ends are trimmed. One inside makes it another login, which has no
    // account.
    EXPECT_EQ(logIn("a ino", "secret-aino").value(1), kErrorLoginFailed);
    EXPECT_EQ(call(SoapOperationId::addTarvoSystemAccount,
                   newAccount(" Aino ", "secret-other", "other@example.com"))
                  .value(1),
              kErrorLoginTaken);
}

// The database and the folders made for it are their owner's alone, whatever the umask.
TEST_F(SystemServiceTest, TheDatabaseAndItsFolderAreCreatedOwnerOnly) {
    const QString folder = m_folder.filePath(QStringLiteral("service/data"));
    const QString path = folder + QStringLiteral("/tarvo-system.db");
    // With an empty mask nothing is taken away from the permissions a program asks for, so the
    // narrow modes checked below must come from the service itself.
    const mode_t previous = ::umask(0);
    {
        // The mask belongs to the whole process, so it is put back as soon as the service has been
        // built. This happens before the ASSERT, which would leave the test early with the mask
        // still open.
        SystemService service(
            {.databasePath = path, .scramblerKey = {}, .latestApplicationVersion = {}});
        ::umask(previous);
        ASSERT_TRUE(service.isReady());
    }
    ::umask(previous);
    // Keeps the permission bits, including the special ones, and drops the file type. 0700 lets
    // only the owner enter a folder, 0600 lets only the owner read and write a file.
    const auto mode = [](const QString& file) {
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0) << file.toStdString();
        return status.st_mode & 07777;
    };
    EXPECT_EQ(mode(m_folder.filePath(QStringLiteral("service"))), 0700u);
    EXPECT_EQ(mode(folder), 0700u);
    EXPECT_EQ(mode(path), 0600u);
    // A size above zero shows that the service really wrote its database at this path and that the
    // mode is not that of an empty file.
    EXPECT_GT(QFileInfo(path).size(), 0);
}

// A production shared by its owner with one participant who accepted, and a pending invitation.
class ProductionAccessTest : public SystemServiceTest {
protected:
    // The base must come first, as it opens the service the accounts are made in. The first
    // invitation makes the owner the production's owner, and afterwards one participant is a
    // member while the other stays merely invited.
    void SetUp() override {
        SystemServiceTest::SetUp();
        owner = signUp("owner");
        member = signUp("member");
        stranger = signUp("stranger");
        ASSERT_EQ(call(SoapOperationId::inviteParticipant,
                       invitation(owner, kProduction, kMemberParticipant), owner.deviceID),
                  QStringList{"Success"});
        ASSERT_EQ(call(SoapOperationId::inviteParticipant,
                       invitation(owner, kProduction, kPendingParticipant), owner.deviceID),
                  QStringList{"Success"});
        ASSERT_TRUE(m_service->acceptInvitation(kProduction, kMemberParticipant, member.userUUID));
    }

    // The values are a function of the caller, so that the same request can be sent as the owner,
    // the member, a stranger or somebody who is not logged in.
    struct Request {
        const char* name;
        SoapOperationId operation;
        std::function<RequestDictionary(const Account&)> values;
    };

    // Every production request the service answers but the call-sheet upload's (which needs blob
    // storage for a member and is refused to a stranger below).
    std::vector<Request> requests() const {
        // The two date requests differ only in the key of the date. The date itself lies long
        // before the test, so everything that has happened since then is reported.
        const auto inProduction = [](const Account& caller, const char* dateKey) {
            return RequestDictionary{{k(kestrin::TRSOAPTarvoSystemUserUUID), caller.userUUID},
                                     {k(kestrin::TRSOAPDeviceID), caller.deviceID},
                                     {k(kestrin::TRSOAPProductionUUID), kProduction},
                                     {k(dateKey), "1959-01-09 03:40:00"}};
        };
        const RequestDictionary pending{{k(kestrin::TRSOAPProductionUUID), kProduction},
                                        {k(kestrin::TRSOAPParticipantUUID), kPendingParticipant}};
        // The status check, the rename and the removal all concern the participant whose
        // invitation is still open, never the member. A member who sends them is therefore acting
        // on somebody else.
        RequestDictionary removal = pending;
        removal.insert(k(kestrin::TRSOAPRemoveDataSharingOption), "0");
        RequestDictionary rename = pending;
        rename.insert(k(kestrin::TRSOAPFirstName), "Renamed");
        rename.insert(k(kestrin::TRSOAPLastName), "Person");
        rename.insert(k(kestrin::TRSOAPEmailAddress), "renamed@example.com");
        // The lambdas hold copies of the local values, since they run after this function has
        // returned. The order is relied on: tests take the first entry as the invitation and the
        // second as the check for acceptances, and the removal comes after the status check and
        // the rename of the same participant.
        return {
            {"invite", SoapOperationId::inviteParticipant,
             [](const Account& caller) {
                 return invitation(caller, kProduction, "dddddddd-0000-0000-0000-000000000004");
             }},
            {"accepted invitations", SoapOperationId::checkForAcceptedInvitations,
             [=](const Account& caller) {
                 return inProduction(caller, kestrin::TRSOAPLastAcceptedInvitationsUTCDate);
             }},
            {"updated contacts", SoapOperationId::checkForUpdatedContactInfo,
             [=](const Account& caller) {
                 return inProduction(caller, kestrin::TRSOAPLastContactInfoUpdateUTCDate);
             }},
            {"sharing status", SoapOperationId::checkParticipantDataSharingStatus,
             [=](const Account&) { return pending; }},
            {"rename", SoapOperationId::updateDataSharingParticipantName,
             [=](const Account&) { return rename; }},
            {"removal", SoapOperationId::removeParticipantFromDataSharing,
             [=](const Account&) { return removal; }},
            {"accepted report", SoapOperationId::updateAcceptedInvitations,
             [](const Account& caller) {
                 // The accepted participants are sent as a list in which each UUID is followed by
                 // "|", here a single one.
                 return RequestDictionary{{k(kestrin::TRSOAPProductionUUID), kProduction},
                                          {k(kestrin::TRSOAPParticipantUUID),
                                           QStringLiteral("%1|").arg(kMemberParticipant)},
                                          {k(kestrin::TRTarvoSystemUserUUID), caller.userUUID}};
             }},
        };
    }

    // The request as the caller's device sends it: its secret in the header.
    QStringList ask(const Request& request, const Account& caller) {
        return call(request.operation, request.values(caller), caller.deviceID);
    }

    // Names the caller by its own login and password but asks for the owner's account. This
    // succeeds only for someone who shares a production with the owner and is otherwise answered
    // as a failed log-in.
    QStringList ownerInformation(const Account& caller) {
        return call(SoapOperationId::getTarvoSystemAccountInfo,
                    {{k(kestrin::TRSOAPLogin), caller.login},
                     {k(kestrin::TRSOAPPassword), caller.password},
                     {k(kestrin::TRSOAPTarvoSystemUserUUID), owner.userUUID}});
    }

    // Written in capitals on purpose: the project list gives the production back in lower case,
    // and the service has to recognise it in both forms.
    static constexpr char kProduction[] = "AAAAAAAA-0000-0000-0000-000000000001";
    static constexpr char kMemberParticipant[] = "bbbbbbbb-0000-0000-0000-000000000002";
    static constexpr char kPendingParticipant[] = "cccccccc-0000-0000-0000-000000000003";
    Account owner;
    Account member;
    Account stranger;
};

TEST_F(ProductionAccessTest, AStrangerIsRefusedEveryProductionRequestAndChangesNothing) {
    const QStringList before = sharingContents();
    // Without any rows the later comparisons would hold even if nothing had been read, so the
    // tables must not be empty at the start.
    ASSERT_FALSE(before.isEmpty());
    const QStringList notSharing{"Failure", kErrorNotSharing, "You do not share this production."};
    for (const Request& request : requests()) {
        SCOPED_TRACE(request.name);
        EXPECT_EQ(ask(request, stranger), notSharing);
        // Compared after every single request, so that a change is reported under the name of the
        // request that caused it.
        EXPECT_EQ(sharingContents(), before);
    }
    // The call-sheet upload, named by the stranger's own log-in.
    EXPECT_EQ(call(SoapOperationId::prepareToUploadCallSheet,
                   {{k(kestrin::TRSOAPLogin), stranger.login},
                    {k(kestrin::TRSOAPPassword), stranger.password},
                    {k(kestrin::TRSOAPProductionUUID), kProduction},
                    {k(kestrin::TRSOAPContainerName), "eeeeeeee-0000-0000-0000-000000000005"},
                    {k(kestrin::TRSOAPStripBoardDayUUID), "ffffffff-0000-0000-0000-000000000006"}}),
              notSharing);
    // Nor do the members' contact data reach the stranger after all these requests.
    EXPECT_EQ(ownerInformation(stranger).mid(0, 2), (QStringList{"FAILURE", kErrorLoginFailed}));
    EXPECT_EQ(sharingContents(), before);
}

TEST_F(ProductionAccessTest, RequestsNamingNoLoggedInDeviceAreRefused) {
    const QStringList before = sharingContents();
    // The first caller has the owner's real UUID but a device secret that was never given out; the
    // second has neither. Knowing who the owner is must not be enough.
    Account loggedOut = owner;
    loggedOut.deviceID = QStringLiteral("not-a-device-of-anyone");
    for (const Account& caller : {loggedOut, Account{}}) {
        for (const Request& request : requests()) {
            SCOPED_TRACE(request.name);
            EXPECT_EQ(ask(request, caller), (QStringList{"Failure", kErrorUnknownDevice,
                                                         "This device is not logged in."}));
        }
    }
    EXPECT_EQ(sharingContents(), before);
}

// The device secret counts only in the header: the body still carries it, as it always did, but
// a request whose header lacks it, or holds it altered, is refused, log-out included.
TEST_F(ProductionAccessTest, AWrongDeviceSecretInTheHeaderIsRefused) {
    const QStringList before = sharingContents();
    QString altered = owner.deviceID;
    // Changes one character into another of the same kind, so the secret keeps its length and form
    // and is still certain to differ.
    altered[0] = altered[0] == u'A' ? u'B' : u'A';
    std::vector<Request> all = requests();
    all.push_back({"log-out", SoapOperationId::logout, [](const Account& caller) {
                       return RequestDictionary{
                           {k(kestrin::TRSOAPTarvoSystemUserUUID), caller.userUUID},
                           {k(kestrin::TRSOAPDeviceID), caller.deviceID},
                           {k(kestrin::TRSOAPAppNumber), "1"},
                           {k(kestrin::TRSOAPDeviceType), "1"}};
                   }});
    // The three headers are none at all, the owner's secret with one character changed, and the
    // valid secret of another account. The body carries the owner's values each time.
    for (const QString& header : {QString(), altered, member.deviceID}) {
        for (const Request& request : all) {
            SCOPED_TRACE(std::string(request.name) + " with header " + header.toStdString());
            // The member's own device asks as the member where the values name no user.
            const bool namesUser =
                request.values(owner).contains(k(kestrin::TRSOAPTarvoSystemUserUUID));
            // Left out because the member's device is a real one: without a user in the values the
            // service would answer the request as the member's own. Where the values name the
            // owner, device and user contradict each other and the request is refused.
            if (header == member.deviceID && !namesUser) {
                continue;
            }
            // The log-out is the account service's, which writes its status in capitals.
            const QString status = request.operation == SoapOperationId::logout
                                       ? QStringLiteral("FAILURE")
                                       : QStringLiteral("Failure");
            EXPECT_EQ(call(request.operation, request.values(owner), header),
                      (QStringList{status, kErrorUnknownDevice, "This device is not logged in."}));
        }
    }
    EXPECT_EQ(sharingContents(), before);
    // The owner's device is still logged in.
    EXPECT_EQ(ask(requests()[1], owner).value(0), "Success");
}

TEST_F(ProductionAccessTest, TheOwnerIsAnsweredEveryProductionRequest) {
    // The requests run one after another on the same production, so each has to succeed on what
    // the ones before it left behind, with the removal of the open invitation near the end.
    for (const Request& request : requests()) {
        SCOPED_TRACE(request.name);
        EXPECT_EQ(ask(request, owner).value(0), "Success");
    }
    // The one case in which somebody else's account information is given: the member shares the
    // production, so the owner may read it.
    EXPECT_EQ(ownerInformation(member).value(0), "SUCCESS");
}

// An actor is invited under its actor UUID as a participant is under its own, and its acceptance
// comes back the same way; an invitation without an e-mail address is refused with the code the
// application names the person by, and stores nothing.
TEST_F(ProductionAccessTest, AnActorIsInvitedAndAcceptedAsAParticipantAndNoAddressIsRefused) {
    const QString actor = QStringLiteral("eeeeeeee-0000-0000-0000-00000000000a");
    RequestDictionary noAddress = invitation(owner, kProduction, actor);
    // The address consists of spaces alone, which has to count as missing. Comparing the tables
    // shows that the refusal comes before anything is stored.
    noAddress.insert(k(kestrin::TRSOAPEmailAddress), QStringLiteral("  "));
    const QStringList before = sharingContents();
    EXPECT_EQ(call(SoapOperationId::inviteParticipant, noAddress, owner.deviceID).mid(0, 2),
              (QStringList{"Failure", kErrorMissingEmailAddress}));
    EXPECT_EQ(sharingContents(), before);

    RequestDictionary actorInvitation = invitation(owner, kProduction, actor);
    actorInvitation.insert(k(kestrin::TRSOAPParticipantTitle), QStringLiteral("Anna, Ville"));
    ASSERT_EQ(call(SoapOperationId::inviteParticipant, actorInvitation, owner.deviceID),
              QStringList{"Success"});
    // The account is made after the invitation, so an invitation does not depend on the invited
    // person already having one.
    const Account player = signUp("player");
    ASSERT_TRUE(m_service->acceptInvitation(kProduction, actor, player.userUUID));
    const QStringList accepted = call(
        SoapOperationId::checkForAcceptedInvitations,
        {{k(kestrin::TRSOAPTarvoSystemUserUUID), owner.userUUID},
         {k(kestrin::TRSOAPDeviceID), owner.deviceID},
         {k(kestrin::TRSOAPProductionUUID), kProduction},
         {k(kestrin::TRSOAPLastAcceptedInvitationsUTCDate), QStringLiteral("1959-01-09 03:40:00")}},
        owner.deviceID);
    ASSERT_EQ(accepted.value(0), "Success");
    // In the flat reply each participant is followed by its account, so the account is looked up
    // one place after the actor. The index must be above 0 because the first field is the status.
    const qsizetype at = accepted.indexOf(actor);
    ASSERT_GT(at, 0) << accepted.join(u'|').toStdString();
    EXPECT_EQ(accepted.value(at + 1).toLower(), player.userUUID.toLower());
    // The actor's account now shares the production as a member.
    EXPECT_EQ(call(SoapOperationId::checkForUpdatedContactInfo,
                   {{k(kestrin::TRSOAPTarvoSystemUserUUID), player.userUUID},
                    {k(kestrin::TRSOAPDeviceID), player.deviceID},
                    {k(kestrin::TRSOAPProductionUUID), kProduction},
                    {k(kestrin::TRSOAPLastContactInfoUpdateUTCDate),
                     QStringLiteral("1959-01-09 03:40:00")}},
                   player.deviceID)
                  .value(0),
              "Success");
}

// The participant's own account may rename itself and learn its removal; it may not manage others.
TEST_F(ProductionAccessTest, AMemberManagesOnlyItsOwnParticipant) {
    // Uses the member's own participant, unlike the shared list of requests, which is about the
    // other one. That is why the same kind of rename succeeds here and is refused in the loop.
    const RequestDictionary own{{k(kestrin::TRSOAPProductionUUID), kProduction},
                                {k(kestrin::TRSOAPParticipantUUID), kMemberParticipant},
                                {k(kestrin::TRSOAPFirstName), "Mia"},
                                {k(kestrin::TRSOAPLastName), "Member"},
                                {k(kestrin::TRSOAPEmailAddress), "member@example.com"}};
    EXPECT_EQ(call(SoapOperationId::updateDataSharingParticipantName, own, member.deviceID),
              QStringList{"Success"});
    const QStringList notSharing{"Failure", kErrorNotSharing, "You do not share this production."};
    for (const Request& request : requests()) {
        SCOPED_TRACE(request.name);
        const QStringList reply = ask(request, member);
        // These three change who takes part or how a person is named, which is up to the owner
        // when it concerns others. The remaining requests only read or report and are open to
        // every member.
        const bool managesOthers =
            request.operation == SoapOperationId::inviteParticipant ||
            request.operation == SoapOperationId::removeParticipantFromDataSharing ||
            request.operation == SoapOperationId::updateDataSharingParticipantName;
        if (managesOthers) {
            EXPECT_EQ(reply, notSharing);
        } else {
            EXPECT_EQ(reply.value(0), "Success");
        }
    }

    // Removed by the owner, the member hears of it but no longer shares the production.
    const RequestDictionary removal{{k(kestrin::TRSOAPProductionUUID), kProduction},
                                    {k(kestrin::TRSOAPParticipantUUID), kMemberParticipant},
                                    {k(kestrin::TRSOAPRemoveDataSharingOption), "6"}};
    ASSERT_EQ(call(SoapOperationId::removeParticipantFromDataSharing, removal, owner.deviceID),
              QStringList{"Success"});
    const RequestDictionary status{{k(kestrin::TRSOAPProductionUUID), kProduction},
                                   {k(kestrin::TRSOAPParticipantUUID), kMemberParticipant}};
    // The removed account is still told its own status, 6 for a copy it may keep. The two checks
    // after it show that this is all it may see: neither the production's data nor the owner's
    // account is open to it any more.
    EXPECT_EQ(call(SoapOperationId::checkParticipantDataSharingStatus, status, member.deviceID),
              (QStringList{"Success", "6"}));
    EXPECT_EQ(ask(requests()[1], member), notSharing);
    EXPECT_EQ(ownerInformation(member).value(1), kErrorLoginFailed);
}

// Cancelling goes to the creator only, named by its log-in: a member's and a stranger's are
// refused and change nothing; the owner's takes every participant out of the production.
TEST_F(ProductionAccessTest, OnlyTheCreatorCancelsTheDataSharing) {
    // Sends no device secret, as this request names its caller by login and password. The
    // participant's field is filled with a text that names nobody, and the cancellation still
    // concerns the whole production.
    const auto cancel = [this](const Account& caller) {
        return call(SoapOperationId::removeProjectFromDataSharing,
                    {{k(kestrin::TRSOAPLogin), caller.login},
                     {k(kestrin::TRSOAPPassword), caller.password},
                     {k(kestrin::TRSOAPProductionUUID), kProduction},
                     {k(kestrin::TRSOAPParticipantUUID), "SpaceHolder"}});
    };
    const QStringList before = sharingContents();
    const QStringList notSharing{"Failure", kErrorNotSharing, "You do not share this production."};
    EXPECT_EQ(cancel(member), notSharing);
    EXPECT_EQ(cancel(stranger), notSharing);
    // A copy of the owner with one character added to the password, so the refusal rests on the
    // password alone. It also closes the owner's login, which is why the delay passes before the
    // real cancellation.
    Account wrongPassword = owner;
    wrongPassword.password += u'x';
    EXPECT_EQ(cancel(wrongPassword).value(1), kErrorLoginFailed);
    EXPECT_EQ(sharingContents(), before);

    passTheLongestDelay();
    EXPECT_EQ(cancel(owner), QStringList{"Success"});
    // The second request of the list asks for acceptances as a member may. Its refusal shows that
    // the cancellation took the member out although no removal was ever sent for it.
    EXPECT_EQ(ask(requests()[1], member), notSharing);
    const RequestDictionary status{{k(kestrin::TRSOAPProductionUUID), kProduction},
                                   {k(kestrin::TRSOAPParticipantUUID), kMemberParticipant}};
    // The member was never removed: told that the sharing ended, never to delete the copy.
    EXPECT_EQ(call(SoapOperationId::checkParticipantDataSharingStatus, status, member.deviceID),
              (QStringList{"Success", "6"}));
    // Nobody else can take the cancelled production over.
    EXPECT_EQ(ask(requests()[0], stranger), notSharing);
}

// Bodies that name no operation of the service get a SOAP fault; a known operation with values
// it never sends gets its own result element with a FAILURE. Nothing crashes, nothing is stored.
TEST_F(SystemServiceTest, MalformedRequestsAreRefused) {
    // A correct log-in request made by the application's own code, from which the broken ones are
    // derived by small changes. This test has no account, so the unchanged request gets
    // kErrorLoginFailed, which tells a request that was read from a malformed one.
    const std::optional<kestrin::TarvSOAPRequest> good =
        kestrin::TRScheduleRequests(localConfiguration())
            .validateLogin({{k(kestrin::TRSOAPLogin), "aino"},
                            {k(kestrin::TRSOAPPassword), "secret1"},
                            {k(kestrin::TRSOAPAppNumber), "1"},
                            {k(kestrin::TRSOAPDeviceType), "1"}});
    ASSERT_TRUE(good);
    const QString body = QString::fromUtf8(good->body());
    const QString code = kestrin::stringWithEncryption("1xxX");
    // The case with a wrong code replaces this text. If the body did not contain it, the
    // replacement would do nothing and the case would test the untouched request.
    ASSERT_TRUE(body.contains(code));

    // Each entity holds ten of the one before, so one use of c would grow to 10 * 10 * 10 = 1000
    // characters, and more levels would grow without end. The body never uses it: the declaration
    // alone has to be refused.
    const QString laughs = QStringLiteral(
        "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
        "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>");
    // An entity that refers to a local file. The case below also uses it inside a value, so a
    // reader that resolved it would put the file's contents into the request.
    const QString external = QStringLiteral(
        "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM "
        "\"file:///etc/passwd\">]>");
    struct Case {
        const char* name;
        QString body;
        int status;
    };
    // The status shows how far a request got. With 400 the service could not tell which operation
    // was meant and answers with a fault; with 200 the log-in was recognised, but its code or
    // values were not as an application sends them, and the refusal comes in the log-in's own
    // element.
    const Case cases[] = {
        {"empty", QString(), 400},
        {"not XML", QStringLiteral("hello"), 400},
        {"truncated", body.left(body.size() / 2), 400},
        {"entity expansion", laughs + body.mid(body.indexOf(u"<soap12:Envelope")), 400},
        {"external entity",
         external + body.mid(body.indexOf(u"<soap12:Envelope"))
                        .replace(QStringLiteral("<string>"), QStringLiteral("<string>&x;")),
         400},
        {"SOAP 1.1 namespace",
         QString(body).replace(QStringLiteral("http://www.w3.org/2003/05/soap-envelope"),
                               QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/")),
         400},
        {"other service namespace",
         QString(body).replace(QStringLiteral("AccountService.asmx\""),
                               QStringLiteral("CompanyService.asmx\"")),
         400},
        {"unknown element", QString(body).replace(QStringLiteral("X572"), QStringLiteral("X999")),
         400},
        {"trailing element", body + QStringLiteral("<more/>"), 200},
        {"wrong code",
         QString(body).replace(code, kestrin::stringWithEncryption(QStringLiteral("dhKM"))), 200},
        {"value missing",
         QString(body)
             .replace(QStringLiteral("<string>"), QStringLiteral("<dropped>"))
             .replace(QStringLiteral("</string>"), QStringLiteral("</dropped>")),
         200},
        {"extra value",
         QString(body).replace(QStringLiteral("</asValue>"),
                               QStringLiteral("<string>x</string></asValue>")),
         200},
        {"value not scrambled",
         QString(body).replace(kestrin::stringWithEncryption(QStringLiteral("aino")),
                               QStringLiteral("aino")),
         200},
        {"nested element",
         QString(body).replace(QStringLiteral("<string>"), QStringLiteral("<string><b/>")), 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SystemReply reply = m_service->handle("/AccountService.asmx", c.body.toUtf8());
        EXPECT_EQ(reply.httpStatus, c.status);
        // The fault names the sender as the cause. There is no result element in it, so it is
        // looked at as text and not through fields().
        if (c.status == 400) {
            EXPECT_TRUE(reply.body.contains("<soap:Fault>"));
            EXPECT_TRUE(reply.body.contains("soap:Sender"));
        } else {
            const QStringList f = fields(reply, SoapOperationId::validateLogin);
            EXPECT_EQ(f.value(0), "FAILURE");
            // The code must be that of a malformed request and not that of a failed log-in: the
            // values are turned down before any password is checked.
            EXPECT_EQ(f.value(1), kErrorMalformedRequest);
        }
    }
    EXPECT_EQ(m_service->handle("/Nowhere.asmx", good->body()).httpStatus, 404);
    // One byte more than the limit, so the size itself is the reason for the refusal and the limit
    // is tested at its edge.
    EXPECT_EQ(m_service->handle("/AccountService.asmx", QByteArray(kMaximumRequestBytes + 1, 'x'))
                  .httpStatus,
              400);
    // The untouched request still works: the service is unharmed.
    EXPECT_EQ(fields(m_service->handle("/AccountService.asmx", good->body()),
                     SoapOperationId::validateLogin)
                  .value(1),
              kErrorLoginFailed);
}

// An account with its secret answer, and what the forgotten-password requests send.
class AccountRecoveryTest : public SystemServiceTest {
protected:
    static constexpr char kLogin[] = "aino";
    static constexpr char kPassword[] = "kuvaus-2026";
    static constexpr char kAnswer[] = "Mirri-the-cat";

    void SetUp() override {
        SystemServiceTest::SetUp();
        // Expiry of the temporary password follows this clock, while the waits after failures
        // follow m_now. Keeping them apart lets a test move one without the other.
        m_service->setClock([this] { return m_wallClock; });
        const QStringList created =
            call(SoapOperationId::addTarvoSystemAccount,
                 newAccount(kLogin, kPassword, QStringLiteral("aino@example.com")));
        ASSERT_EQ(created.value(0), "SUCCESS");
        userUUID = created.value(1);
    }

    // The text goes out as the answer to the secret question, for the fixture's own account unless
    // another login is given.
    QStringList answer(const QString& text, const QString& login = QString::fromLatin1(kLogin)) {
        return call(SoapOperationId::userForgotPassword,
                    {{k(kestrin::TRTarvoSystemUserName), login},
                     {k(kestrin::TRTarvoSystemSecretAnswer), text}});
    }

    QString outbox() const { return m_folder.filePath(QStringLiteral("outbox")); }
    QStringList mails() const { return QDir(outbox()).entryList(QDir::Files, QDir::Name); }
    // The temporary password of the last mail: its indented line.
    QString mailedPassword() const {
        // The files are sorted by name and the last one is taken as the latest mail. Without a
        // mail the result is empty, so a missing password shows up in the length check.
        const QStringList files = mails();
        if (files.isEmpty()) {
            return {};
        }
        QFile file(QDir(outbox()).filePath(files.last()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            // The password is recognised by its four leading spaces, the first such line being the
            // one. The mail's text must therefore not indent any line before it.
            if (line.startsWith(QStringLiteral("    "))) {
                return line.trimmed();
            }
        }
        return {};
    }

    QDateTime m_wallClock = QDateTime(QDate(2026, 12, 19), QTime(9, 0), QTimeZone::utc());
    QString userUUID;
};

TEST_F(AccountRecoveryTest, TheRightAnswerMailsATemporaryPasswordThatLogsInUntilItExpires) {
    LogCapture log;
    EXPECT_EQ(call(SoapOperationId::getTarvoSystemUserHint,
                   {{k(kestrin::TRTarvoSystemUserName), "AINO"}}),
              (QStringList{"SUCCESS", "First pet?"}));
    EXPECT_EQ(answer(kAnswer), QStringList{"SUCCESS"});

    ASSERT_EQ(mails().size(), 1);
    const QString mail = QDir(outbox()).filePath(mails().first());
    // Qt reports the rights of the owner and those of the current user separately, and both are
    // the same person here, so each right appears twice. Nothing is left for the group or others.
    EXPECT_EQ(QFileInfo(outbox()).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadUser |
                                                     QFile::WriteUser | QFile::ExeUser);
    EXPECT_EQ(QFileInfo(mail).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QFile mailFile(mail);
    ASSERT_TRUE(mailFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(mailFile.readAll().startsWith("To: aino@example.com\n"));
    const QString temporary = mailedPassword();
    // The fixed length confirms that the line found in the mail is the password and nothing else.
    ASSERT_EQ(temporary.size(), 12);

    // Kept only as a hash: neither the file nor the log holds it.
    QFile database(databasePath());
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    EXPECT_FALSE(database.readAll().contains(temporary.toUtf8()));
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains(temporary)) << line.toStdString();
        EXPECT_FALSE(line.contains(QString::fromLatin1(kAnswer))) << line.toStdString();
    }

    // It logs in beside the account's own password, up to its expiry and not after.
    struct Try {
        int minutesLater;
        const char* password;
        const char* outcome;
    };
    // An empty password in the table stands for the mailed one. It works at 59 minutes and no
    // longer at exactly 60, so the hour's end is excluded, while the account's own password is
    // valid both before and after.
    const Try tries[] = {{0, kPassword, "SUCCESS"},
                         {59, "", "SUCCESS"},
                         {60, "", "FAILURE"},
                         {60, kPassword, "SUCCESS"}};
    const QDateTime mailed = m_wallClock;
    for (const Try& t : tries) {
        SCOPED_TRACE(t.minutesLater);
        // Counted from the moment of mailing and not from the previous row, so the last two rows
        // are both at 60 minutes.
        m_wallClock = mailed.addSecs(60 * t.minutesLater);
        // The failure in the third row closes the login; without this delay the right password in
        // the last row would be refused unchecked.
        passTheLongestDelay();
        const QString password = *t.password ? QString::fromLatin1(t.password) : temporary;
        EXPECT_EQ(logIn(kLogin, password).value(0), t.outcome);
    }
}

TEST_F(AccountRecoveryTest, WrongAnswersCloseTheLoginToAnswersAndPasswordsAlike) {
    // A wrong answer and an unknown login get the same answer, and no mail.
    EXPECT_EQ(answer("Musti").mid(0, 2), (QStringList{"FAILURE", kErrorWrongSecretAnswer}));
    passTheLongestDelay();
    EXPECT_EQ(answer(kAnswer, "nobody").mid(0, 2),
              (QStringList{"FAILURE", kErrorWrongSecretAnswer}));
    // No delay is needed before this: the failure just before was of the other login and does not
    // close this one. It is this wrong answer that closes it for the checks that follow.
    EXPECT_EQ(answer("Musti").value(1), kErrorWrongSecretAnswer);
    EXPECT_TRUE(mails().isEmpty());

    // Closed now: the right answer and the right password are refused unchecked.
    EXPECT_EQ(answer(kAnswer).value(1), kErrorLoginClosed);
    EXPECT_EQ(logIn(kLogin, kPassword).value(1), kErrorLoginClosed);
    // A wrong password closes the answers too.
    passTheLongestDelay();
    // The other direction: now a wrong password closes the login, and the right secret answer
    // after it is refused. Answers and passwords share one count, so trying both in turn gains
    // nothing.
    EXPECT_EQ(logIn(kLogin, "wrong-guess").value(1), kErrorLoginFailed);
    EXPECT_EQ(answer(kAnswer).value(1), kErrorLoginClosed);
    EXPECT_TRUE(mails().isEmpty());

    passTheLongestDelay();
    EXPECT_EQ(answer(kAnswer), QStringList{"SUCCESS"});
    // Exactly one mail shows that the right answers refused during the waits sent none.
    EXPECT_EQ(mails().size(), 1);
    // A login without a secret question has none to give.
    EXPECT_EQ(call(SoapOperationId::getTarvoSystemUserHint,
                   {{k(kestrin::TRTarvoSystemUserName), "nobody"}})
                  .value(0),
              "FAILURE");
}

TEST_F(AccountRecoveryTest, AnUpdateChangesItsOwnAccountAndANewPasswordEndsTheTemporaryOne) {
    // Starts from the account's complete values, as the application sends all of them with every
    // update. The new password and the secret answer are left empty, which keeps what is stored,
    // and the changes of a case are laid over these values.
    const auto update = [this](const QString& password, const QString& user,
                               const RequestDictionary& changes) {
        RequestDictionary values = newAccount(kLogin, password, "aino@example.com");
        values.insert(k(kestrin::TRSOAPTarvoSystemUserUUID), user);
        values.insert(k(kestrin::TRSOAPNewPassword), QString());
        values.insert(k(kestrin::TRSOAPSecretHintResponse), QString());
        for (auto change = changes.begin(); change != changes.end(); ++change) {
            values.insert(change.key(), change.value());
        }
        // Belongs to every update, because the refusals of wrong passwords close the login for the
        // next case.
        passTheLongestDelay();
        return call(SoapOperationId::updateTarvoSystemAccountInfo, values);
    };
    const QStringList other = call(SoapOperationId::addTarvoSystemAccount,
                                   newAccount("eino", kPassword, "eino@example.com"));
    ASSERT_EQ(other.value(0), "SUCCESS");

    struct Refusal {
        const char* name;
        const char* password;
        QString user;
        RequestDictionary changes;
        const char* code;
    };
    // The second case has the right password for its login but the UUID of the other account, and
    // is answered like a failed log-in. The cases after it are properly logged in and fail at the
    // value alone: an address taken in another case, a password of five characters and a "|" in a
    // field.
    const Refusal refusals[] = {
        {"wrong password", "wrong-guess", userUUID, {}, kErrorLoginFailed},
        {"another account", kPassword, other.value(1), {}, kErrorLoginFailed},
        {"taken e-mail",
         kPassword,
         userUUID,
         {{k(kestrin::TRSOAPEmailAddress), "EINO@example.com"}},
         kErrorEmailTaken},
        {"short new password",
         kPassword,
         userUUID,
         {{k(kestrin::TRSOAPNewPassword), "12345"}},
         kErrorInvalidValue},
        {"separator",
         kPassword,
         userUUID,
         {{k(kestrin::TRSOAPCity), "Turku|Åbo"}},
         kErrorInvalidValue},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(update(r.password, r.user, r.changes).mid(0, 2),
                  (QStringList{"FAILURE", r.code}));
    }

    EXPECT_EQ(answer(kAnswer), QStringList{"SUCCESS"});
    const QString temporary = mailedPassword();
    // Logged in with the temporary password, the user sets a new one; the secret answer is kept.
    EXPECT_EQ(update(temporary, userUUID,
                     {{k(kestrin::TRSOAPPhone), "+358 50 765 4321"},
                      {k(kestrin::TRSOAPNewPassword), "uusi-salasana"}}),
              QStringList{"SUCCESS"});
    passTheLongestDelay();
    const QStringList info = call(SoapOperationId::getTarvoSystemAccountInfo,
                                  {{k(kestrin::TRSOAPLogin), kLogin},
                                   {k(kestrin::TRSOAPPassword), "uusi-salasana"},
                                   {k(kestrin::TRSOAPTarvoSystemUserUUID), QString()}});
    EXPECT_EQ(info.value(0), "SUCCESS");
    // The seventh field is the phone number that was changed and the eighth the address, which was
    // sent unchanged. They show that one update carries both the new values and the new password.
    EXPECT_EQ(info.value(6), "+358 50 765 4321");
    EXPECT_EQ(info.value(7), "aino@example.com");
    // The new password ends both ways in that existed before it: the old password and the mailed
    // one, although the hour of the mailed one is not over.
    for (const QString& ended : {QString::fromLatin1(kPassword), temporary}) {
        passTheLongestDelay();
        EXPECT_EQ(logIn(kLogin, ended).value(1), kErrorLoginFailed) << ended.toStdString();
    }
    passTheLongestDelay();
    EXPECT_EQ(answer(kAnswer), QStringList{"SUCCESS"});
}

TEST_F(ProductionAccessTest, TheProjectsListNamesTheLiveProductionsOfTheDevicesOwnAccount) {
    // The same owner and a second production, whose title contains the separator of the reply.
    // This is what makes the scrambling of each title necessary.
    RequestDictionary second = invitation(owner, "AAAAAAAA-0000-0000-0000-0000000000a2",
                                          "dddddddd-0000-0000-0000-000000000004");
    second.insert(k(kestrin::TRSOAPProductionName), "Kesä | Syksy");
    ASSERT_EQ(call(SoapOperationId::inviteParticipant, second, owner.deviceID),
              QStringList{"Success"});
    const auto list = [this](const Account& of, const QString& device) {
        // The reply is the status followed by pairs of UUID and title, so the titles stand at
        // places 2, 4 and so on. With no productions there is just one text after the status and
        // the loop does not run.
        QStringList reply = call(SoapOperationId::getProjectsList,
                                 {{k(kestrin::TRSOAPTarvoSystemUserUUID), of.userUUID}}, device);
        // The titles travel scrambled within the reply.
        for (qsizetype i = 2; reply.value(0) == "Success" && i < reply.size(); i += 2) {
            reply[i] = kestrin::stringWithDecryption(reply.at(i));
        }
        return reply;
    };
    // The UUIDs come in lower case although the invitations gave them in capitals, and the "|" in
    // the second title has not split it into two fields.
    EXPECT_EQ(list(owner, owner.deviceID),
              (QStringList{"Success", QString::fromLatin1(kProduction).toLower(), "Talvi",
                           "aaaaaaaa-0000-0000-0000-0000000000a2", "Kesä | Syksy"}));
    EXPECT_EQ(list(member, member.deviceID),
              (QStringList{"Success", QString::fromLatin1(kProduction).toLower(), "Talvi"}));
    EXPECT_EQ(list(stranger, stranger.deviceID), (QStringList{"Success", "No Projects"}));
    // Another account's device does not ask for the owner's list.
    EXPECT_EQ(list(owner, stranger.deviceID).value(1), kErrorUnknownDevice);
    // The owner's UUID is known to others, so naming it must not be enough: without a device
    // secret the list is refused just as it is with another account's device.
    EXPECT_EQ(list(owner, QString()).value(1), kErrorUnknownDevice);
    // Removed, the member no longer finds it.
    ASSERT_EQ(call(SoapOperationId::removeParticipantFromDataSharing,
                   {{k(kestrin::TRSOAPProductionUUID), kProduction},
                    {k(kestrin::TRSOAPParticipantUUID), kMemberParticipant},
                    {k(kestrin::TRSOAPRemoveDataSharingOption), "0"}},
                   owner.deviceID)
                  .value(0),
              "Success");
    // The invitation is withdrawn with option "0" here, yet the member had accepted; the
    // production still has to leave the list at once.
    EXPECT_EQ(list(member, member.deviceID), (QStringList{"Success", "No Projects"}));
}

// The messages of the service's outbox, oldest first.
QStringList outboxMessages(const QString& databasePath) {
    // The folder is derived from the database path by the service's own function, so the test
    // looks exactly where the service writes. The names sort by the time of sending.
    const QDir outbox(MailOutbox::folderFor(databasePath));
    QStringList messages;
    for (const QString& name :
         outbox.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
        QFile mail(outbox.filePath(name));
        EXPECT_TRUE(mail.open(QIODevice::ReadOnly));
        messages << QString::fromUtf8(mail.readAll());
    }
    return messages;
}

// The acceptance code of an invitation mail of a service with no server page: the administrator's
// command names it.
QString mailedCode(const QString& message) {
    // Takes the text between the two options of the command, up to the next space. Without a match
    // the result is an empty string, which the callers test for.
    return QRegularExpression(QStringLiteral("--code (\\S+) --user")).match(message).captured(1);
}

// Each invitation mails its invitee a code of its own, kept only hashed, which accepts once for
// the account that logs in with it, and lapses when it expires, when the participant is invited
// again or removed; an unknown, used or lapsed code changes nothing.
TEST_F(SystemServiceTest, AnInvitationsCodeAcceptsOnceForTheAccountThatLogsIn) {
    const Account owner = signUp("owner");
    const Account invitee = signUp("invitee");
    const QString production = QStringLiteral("aaaaaaaa-0000-0000-0000-000000000001");
    const QString participants[] = {QStringLiteral("cccccccc-0000-0000-0000-000000000001"),
                                    QStringLiteral("cccccccc-0000-0000-0000-000000000002"),
                                    QStringLiteral("cccccccc-0000-0000-0000-000000000003")};
    // The code of each invitation's mail, read as it is sent.
    QStringList mails;
    // Finds the new mail as the one not seen before, remembers it and returns its code. This works
    // because each mail has a code of its own; two mails with the same text would be taken for
    // one, and the result would be empty.
    const auto invite = [&](const QString& participant) {
        EXPECT_EQ(call(SoapOperationId::inviteParticipant,
                       invitation(owner, production, participant), owner.deviceID),
                  QStringList{"Success"});
        const QStringList all = outboxMessages(databasePath());
        for (const QString& mail : all) {
            if (!mails.contains(mail)) {
                mails << mail;
                return mailedCode(mail);
            }
        }
        return QString();
    };
    const QString code = invite(participants[0]);
    const QString second = invite(participants[1]);
    const QString third = invite(participants[2]);
    EXPECT_TRUE(
        mails[0].startsWith(QStringLiteral("To: pia@example.com\nSubject: Invitation to "
                                           "share \"Talvi\" in Tarvo\n")))
        << mails[0].toStdString();
    EXPECT_TRUE(
        mails[0].contains(QStringLiteral("Aino Virtanen invites you to share the "
                                         "production \"Talvi\"")))
        << mails[0].toStdString();
    // The code alone lets its holder see the invitation, so it must be long enough not to be
    // guessed.
    ASSERT_GE(code.size(), 30) << mails[0].toStdString();
    EXPECT_NE(second, code);

    // Looking at an invitation does not use it up: the same code is still accepted further down.
    // One character more makes it unknown.
    const InvitationView open = m_service->invitation(code);
    EXPECT_EQ(open.state, InvitationCode::State::Open);
    EXPECT_EQ(open.productionName, QStringLiteral("Talvi"));
    EXPECT_EQ(open.inviterName, QStringLiteral("Aino Virtanen"));
    EXPECT_EQ(open.inviteeName, QStringLiteral("Pia Pending"));
    EXPECT_EQ(m_service->invitation(code + u'x').state, InvitationCode::State::Unknown);

    // A wrong password accepts nothing; the right one accepts, once.
    const InvitationAcceptance wrong =
        m_service->acceptWithLogIn(code, invitee.login, QStringLiteral("not-it"));
    EXPECT_EQ(wrong.outcome, InvitationAcceptance::Outcome::Refused);
    EXPECT_EQ(wrong.message, QStringLiteral("Log in failed."));
    passTheLongestDelay();
    EXPECT_EQ(m_service->acceptWithLogIn(code, invitee.login, invitee.password).outcome,
              InvitationAcceptance::Outcome::Accepted);
    const InvitationAcceptance again =
        m_service->acceptWithLogIn(code, invitee.login, invitee.password);
    EXPECT_EQ(again.outcome, InvitationAcceptance::Outcome::NotOpen);
    // The state distinguishes a code that has been used from one that has lapsed, so the invitee
    // can be told which it was.
    EXPECT_EQ(again.invitation.state, InvitationCode::State::Used);
    // The owner's check finds the one acceptance.
    EXPECT_EQ(call(SoapOperationId::checkForAcceptedInvitations,
                   test::filledRequest(
                       SoapOperationId::checkForAcceptedInvitations,
                       {{k(kestrin::TRSOAPProductionUUID), production},
                        {k(kestrin::TRSOAPTarvoSystemUserUUID), owner.userUUID},
                        {k(kestrin::TRSOAPLastAcceptedInvitationsUTCDate), "2000-01-01 00:00:00"}}),
                   owner.deviceID),
              (QStringList{"Success", participants[0], invitee.userUUID}));

    // Lapsed: past its days; by a new invitation of the same participant; by a removal.
    m_service->setClock([] { return QDateTime::currentDateTimeUtc().addDays(15); });
    EXPECT_EQ(m_service->invitation(second).state, InvitationCode::State::Expired);
    // Accepts for a login without a password. Even this way in has to respect the expiry.
    EXPECT_EQ(m_service->acceptForLogin(second, invitee.login).outcome,
              InvitationAcceptance::Outcome::NotOpen);
    // Back to the real time, and the code is open again. The expiry is thus worked out from the
    // date whenever the code is looked at; looking at it late has stored nothing.
    m_service->setClock({});
    EXPECT_EQ(m_service->invitation(second).state, InvitationCode::State::Open);
    // A second invitation of the same participant replaces its code. The old one then reads as
    // expired although its days are not over, so no more than one code is valid for a participant.
    const QString renewed = invite(participants[1]);
    EXPECT_EQ(m_service->invitation(second).state, InvitationCode::State::Expired);
    EXPECT_EQ(m_service->invitation(renewed).state, InvitationCode::State::Open);
    ASSERT_EQ(call(SoapOperationId::removeParticipantFromDataSharing,
                   {{k(kestrin::TRSOAPProductionUUID), production},
                    {k(kestrin::TRSOAPParticipantUUID), participants[2]},
                    {k(kestrin::TRSOAPRemoveDataSharingOption), "6"}},
                   owner.deviceID),
              QStringList{"Success"});
    // The code itself was neither used nor too old; the removal of its participant has ended it.
    EXPECT_EQ(m_service->acceptForLogin(third, invitee.login).outcome,
              InvitationAcceptance::Outcome::NotOpen);

    // The database holds no code.
    m_service.reset();
    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Goes through all the mails, the renewed one included, so used, lapsed and open codes are all
    // looked for. The service was closed before so that the file is complete.
    for (const QString& mail : mails) {
        EXPECT_FALSE(bytes.contains(mailedCode(mail).toUtf8()));
    }
}

// With a mail command configured, the message goes to its standard input, the program run
// without a shell, and not to the outbox; a command that fails fails the invitation.
TEST_F(SystemServiceTest, AMailCommandTakesTheInvitationOnItsStandardInput) {
    const Account owner = signUp("owner");
    const QString sent = m_folder.filePath(QStringLiteral("sent mail.eml"));
    const QString configuration = serviceConfigurationPath(databasePath());
    // Replaces the whole file each time, so that just one command is set. The service is not
    // reopened in between and has to take up the new command at the next invitation.
    const auto configure = [&](const QString& command) {
        QFile file(configuration);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        file.write((QStringLiteral("mailCommand = ") + command + u'\n').toUtf8());
    };
    // The quoted path keeps its space and its ";" is no command of a shell.
    configure(QStringLiteral("/usr/bin/tee \"%1\"").arg(sent));
    // tee copies its standard input into the file named, so the file holds exactly what the
    // service passed to the command.
    ASSERT_EQ(call(SoapOperationId::inviteParticipant,
                   invitation(owner, QStringLiteral("aaaaaaaa-0000-0000-0000-000000000001"),
                              QStringLiteral("cccccccc-0000-0000-0000-000000000001")),
                   owner.deviceID),
              QStringList{"Success"});
    QFile mail(sent);
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(mail.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("To: pia@example.com\n"))) << text.toStdString();
    // The code has to be in the message itself, since it cannot be read from the database. The
    // empty outbox below shows that the mail was not also written there.
    EXPECT_FALSE(mailedCode(text).isEmpty());
    EXPECT_TRUE(outboxMessages(databasePath()).isEmpty());

    // A program that reads nothing and always ends with a failure. The invitation has to report
    // this to the owner, who would otherwise wait for an answer to a mail never sent.
    configure(QStringLiteral("/bin/false"));
    const QStringList failed =
        call(SoapOperationId::inviteParticipant,
             invitation(owner, QStringLiteral("aaaaaaaa-0000-0000-0000-000000000001"),
                        QStringLiteral("cccccccc-0000-0000-0000-000000000002")),
             owner.deviceID);
    EXPECT_EQ(failed.value(0), QStringLiteral("Failure"));
    EXPECT_EQ(failed.value(2), QStringLiteral("The invitation mail could not be sent."));
}

}  // namespace
}  // namespace tarvo::system

namespace tarvo::system {
namespace {

// A device's secret ends after its idle time and after its age, however often it is used; the
// password renews it. A new password ends the account's other devices' secrets.
TEST_F(SystemServiceTest, DeviceSecretsExpireAndThePasswordRenewsThem) {
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc());
    // The lambda refers to the local variable, so each change of it below is seen by the service
    // at once. It is the clock for dates; the waits after failed log-ins still follow m_now.
    m_service->setClock([&now] { return now; });
    const Account aino = signUp("aino");
    // Returns the field after the status. For a refused device this is the error code; the account
    // shares no production, so for an accepted one it is the text that there are no projects. Each
    // accepted call also counts as a use of the device.
    const auto projects = [this, &aino](const QString& device) {
        return call(SoapOperationId::getProjectsList,
                    {{k(kestrin::TRSOAPTarvoSystemUserUUID), aino.userUUID}}, device)
            .value(1);
    };
    EXPECT_NE(projects(aino.deviceID), kErrorUnknownDevice);
    // Used every 29 days it lasts until its 180 days are up.
    for (int days = 29; days < 180; days += 29) {
        // Runs six times, for days 29 to 174, and never leaves the device unused for longer than
        // 29 days.
        now = now.addDays(29);
        EXPECT_NE(projects(aino.deviceID), kErrorUnknownDevice) << days;
    }
    // Now 203 days after the log-in. The last use was again 29 days ago, which was short enough
    // before, so it is the age of 180 days that ends the secret here.
    now = now.addDays(29);
    EXPECT_EQ(projects(aino.deviceID), kErrorUnknownDevice);
    const QStringList renewed = logIn("aino", aino.password, aino.deviceID);
    ASSERT_EQ(renewed.value(0), "SUCCESS");
    // A device that logs in with a valid identifier keeps it, but an expired one is not brought
    // back to life: the password gets it a new one.
    EXPECT_NE(renewed.value(2), aino.deviceID);
    EXPECT_NE(projects(renewed.value(2)), kErrorUnknownDevice);
    // Unused for 31 days it ends.
    now = now.addDays(31);
    EXPECT_EQ(projects(renewed.value(2)), kErrorUnknownDevice);

    // Two devices of the same account, both logged in after the earlier secrets have ended.
    const QString first = logIn("aino", aino.password).value(2);
    const QString second = logIn("aino", aino.password).value(2);
    RequestDictionary change = newAccount("aino", aino.password, "aino@example.com");
    change.insert(k(kestrin::TRSOAPTarvoSystemUserUUID), aino.userUUID);
    change.insert(k(kestrin::TRSOAPNewPassword), QStringLiteral("uusi-salasana-9"));
    change.insert(k(kestrin::TRSOAPSecretHintResponse), QString());
    // Sent with the first device's secret. The device that sets the new password stays logged in,
    // and the other has to log in again.
    ASSERT_EQ(call(SoapOperationId::updateTarvoSystemAccountInfo, change, first).value(0),
              "SUCCESS");
    EXPECT_NE(projects(first), kErrorUnknownDevice);
    EXPECT_EQ(projects(second), kErrorUnknownDevice);
    // Nothing is left to clear up: the secrets that ended before have already been removed. After
    // 31 more days without use just the first device's secret has expired, which makes the one
    // counted next.
    EXPECT_EQ(m_service->removeExpiredDeviceSecrets(), 0);
    now = now.addDays(31);
    EXPECT_EQ(m_service->removeExpiredDeviceSecrets(), 1);
}

}  // namespace
}  // namespace tarvo::system
