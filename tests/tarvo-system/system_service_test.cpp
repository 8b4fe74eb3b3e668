// The stand-in service on a temporary SQLite file: accounts, log-in, account information, log-out,
// the update and sharing checks, and every kind of request it must refuse without harm.

#include "tarvo-system/system_service.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "support/temp_folder.h"
#include "tarvo-system/soap_request_reader.h"

namespace tarvo::system {
namespace {

using kestrin::RequestDictionary;
using kestrin::SoapOperationId;

QString k(const char* key) {
    return QString::fromLatin1(key);
}

kestrin::ServiceConfiguration localConfiguration(const QByteArray& key = {}) {
    kestrin::ServiceConfiguration configuration;
    configuration.serviceURL = QUrl(QStringLiteral("http://localhost"));
    configuration.utilitiesURL = configuration.serviceURL;
    configuration.scramblerKey = key;
    return configuration;
}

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

class SystemServiceTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    void open(SystemServiceOptions options = {}) {
        m_service.reset();
        options.databasePath = databasePath();
        m_service = std::make_unique<SystemService>(options);
        ASSERT_TRUE(m_service->isReady());
    }

    QString databasePath() const { return m_folder.filePath(QStringLiteral("tarvo-system.db")); }

    SystemReply post(SoapOperationId id, const RequestDictionary& values,
                     const QByteArray& key = {}) {
        const std::optional<kestrin::TarvSOAPRequest> request =
            kestrin::TRScheduleRequests(localConfiguration(key)).request(id, values);
        EXPECT_TRUE(request.has_value());
        return request ? m_service->handle(request->url().path(), request->body()) : SystemReply{};
    }

    // The reply's result fields, unscrambled and split; empty when there is no readable result.
    static QStringList fields(const SystemReply& reply, SoapOperationId id,
                              const QByteArray& key = {}) {
        const QString tag =
            QString::fromLatin1(kestrin::soapOperation(id).element) + QStringLiteral("Result");
        bool ok = false;
        const QString text = kestrin::stringWithDecryption(
            kestrin::valueForTag(QString::fromUtf8(reply.body), tag), key, &ok);
        return ok ? text.split(u'|') : QStringList();
    }

    QStringList call(SoapOperationId id, const RequestDictionary& values) {
        const SystemReply reply = post(id, values);
        EXPECT_EQ(reply.httpStatus, 200);
        return fields(reply, id);
    }

    QStringList logIn(const QString& login, const QString& password, const QString& deviceID = {}) {
        return call(SoapOperationId::validateLogin, {{k(kestrin::TRSOAPLogin), login},
                                                     {k(kestrin::TRSOAPPassword), password},
                                                     {k(kestrin::TRSOAPDeviceID), deviceID},
                                                     {k(kestrin::TRSOAPAppNumber), "1"},
                                                     {k(kestrin::TRSOAPDeviceType), "1"}});
    }

    test::TempFolder m_folder;
    std::unique_ptr<SystemService> m_service;
};

TEST_F(SystemServiceTest, CreatedAccountLogsInWithItsPasswordOnly) {
    const QStringList created = call(SoapOperationId::addTarvoSystemAccount,
                                     newAccount("aino", "correct horse", "aino@example.com"));
    ASSERT_EQ(created.size(), 3) << created.join(u'|').toStdString();
    EXPECT_EQ(created[0], "SUCCESS");
    const QString userUUID = created[1];
    EXPECT_EQ(userUUID, userUUID.toLower());
    EXPECT_EQ(userUUID.size(), 36);
    EXPECT_FALSE(created[2].isEmpty());

    const QStringList loggedIn = logIn("AINO", "correct horse");
    ASSERT_EQ(loggedIn.size(), 4);
    EXPECT_EQ(loggedIn[0], "SUCCESS");
    EXPECT_EQ(loggedIn[1], userUUID);
    EXPECT_FALSE(loggedIn[2].isEmpty());

    // The same device logging in again keeps its identifier.
    EXPECT_EQ(logIn("aino", "correct horse", loggedIn[2]).value(2), loggedIn[2]);

    for (const auto& [login, password] :
         {std::pair{"aino", "Correct horse"}, std::pair{"aino", ""}, std::pair{"aino", "correct"},
          std::pair{"nobody", "correct horse"}}) {
        const QStringList refused = logIn(login, password);
        EXPECT_EQ(refused.value(0).toUpper(), "FAILURE") << login << " / " << password;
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
    EXPECT_EQ(sameLogin.value(0).toUpper(), "FAILURE");
    EXPECT_EQ(sameLogin.value(1), "-60024");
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
    m_service.reset();  // close the file

    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("$argon2id$"));
    EXPECT_TRUE(bytes.contains("Helsinki"));  // plain columns are readable, so the search works
    for (const QString& secret : {password, QStringLiteral("Mirri-the-cat")}) {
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
    EXPECT_EQ(info("secret1", userUUID.toUpper()).value(0), "SUCCESS");

    EXPECT_EQ(info("secret2", QString()).value(1), kErrorLoginFailed);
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
    EXPECT_EQ(call(SoapOperationId::logout, values), QStringList{"SUCCESS"});
    EXPECT_EQ(call(SoapOperationId::logout, values).value(1), kErrorUnknownDevice);
    // A logged-out device identifier is not handed back at the next log-in.
    EXPECT_NE(logIn("aino", "secret1", deviceID).value(2), deviceID);
}

TEST_F(SystemServiceTest, UpdateCheckOffersTheConfiguredVersion) {
    const RequestDictionary values{{k(kestrin::OSKELARProduct), "TARVO"},
                                   {k(kestrin::OSKELARPlatform), "2"}};
    const QStringList none = call(SoapOperationId::checkForAppUpdates, values);
    EXPECT_TRUE(none.join(u'|').contains(QLatin1String("Failure")));

    open({.databasePath = {}, .scramblerKey = {}, .latestApplicationVersion = "2.4.1"});
    EXPECT_EQ(call(SoapOperationId::checkForAppUpdates, values), (QStringList{"SUCCESS", "2.4.1"}));
    EXPECT_EQ(call(SoapOperationId::checkForAppUpdates,
                   {{k(kestrin::OSKELARProduct), "OTHER"}, {k(kestrin::OSKELARPlatform), "2"}})
                  .value(0),
              "Failure");
}

TEST_F(SystemServiceTest, SharingStatusIsReportedOnlyForKnownParticipants) {
    const RequestDictionary values{
        {k(kestrin::TRSOAPProductionUUID), "AAAAAAAA-0000-0000-0000-000000000001"},
        {k(kestrin::TRSOAPParticipantUUID), "bbbbbbbb-0000-0000-0000-000000000002"}};
    const QStringList unknown = call(SoapOperationId::checkParticipantDataSharingStatus, values);
    EXPECT_EQ(unknown.value(0), "Failure");
    EXPECT_EQ(unknown.value(1), kErrorNoSharingRecord);

    ASSERT_TRUE(m_service->setSharingStatus("aaaaaaaa-0000-0000-0000-000000000001",
                                            "BBBBBBBB-0000-0000-0000-000000000002", 7));
    EXPECT_EQ(call(SoapOperationId::checkParticipantDataSharingStatus, values),
              (QStringList{"SUCCESS", "7"}));
}

TEST_F(SystemServiceTest, OperationsNotOfferedAnswerAClearFailure) {
    const QStringList reply = call(SoapOperationId::getProjectsList,
                                   {{k(kestrin::TRSOAPTarvoSystemUserUUID), "someone"}});
    EXPECT_EQ(reply.value(0).toUpper(), "FAILURE");
    EXPECT_EQ(reply.value(1), kErrorUnsupportedOperation);
    EXPECT_FALSE(reply.value(2).isEmpty());
}

TEST_F(SystemServiceTest, AnotherScramblerKeyIsRefusedAndTheOwnKeyAnswered) {
    const QByteArray key("deployment key");
    open({.databasePath = {}, .scramblerKey = key, .latestApplicationVersion = "1.0"});
    const RequestDictionary values{{k(kestrin::OSKELARProduct), "TARVO"},
                                   {k(kestrin::OSKELARPlatform), "2"}};
    const SystemReply foreign = post(SoapOperationId::checkForAppUpdates, values);
    EXPECT_EQ(fields(foreign, SoapOperationId::checkForAppUpdates, key).value(1),
              kErrorMalformedRequest);
    const SystemReply own = post(SoapOperationId::checkForAppUpdates, values, key);
    EXPECT_EQ(fields(own, SoapOperationId::checkForAppUpdates, key),
              (QStringList{"SUCCESS", "1.0"}));
}

// Bodies that name no operation of the service get a SOAP fault; a known operation with values
// it never sends gets its own result element with a FAILURE. Nothing crashes, nothing is stored.
TEST_F(SystemServiceTest, MalformedRequestsAreRefused) {
    const std::optional<kestrin::TarvSOAPRequest> good =
        kestrin::TRScheduleRequests(localConfiguration())
            .validateLogin({{k(kestrin::TRSOAPLogin), "aino"},
                            {k(kestrin::TRSOAPPassword), "secret1"},
                            {k(kestrin::TRSOAPAppNumber), "1"},
                            {k(kestrin::TRSOAPDeviceType), "1"}});
    ASSERT_TRUE(good);
    const QString body = QString::fromUtf8(good->body());
    const QString code = kestrin::stringWithEncryption("1xxX");
    ASSERT_TRUE(body.contains(code));

    const QString laughs = QStringLiteral(
        "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
        "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>");
    const QString external = QStringLiteral(
        "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM "
        "\"file:///etc/passwd\">]>");
    struct Case {
        const char* name;
        QString body;
        int status;
    };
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
        if (c.status == 400) {
            EXPECT_TRUE(reply.body.contains("<soap:Fault>"));
            EXPECT_TRUE(reply.body.contains("soap:Sender"));
        } else {
            const QStringList f = fields(reply, SoapOperationId::validateLogin);
            EXPECT_EQ(f.value(0).toUpper(), "FAILURE");
            EXPECT_EQ(f.value(1), kErrorMalformedRequest);
        }
    }
    EXPECT_EQ(m_service->handle("/Nowhere.asmx", good->body()).httpStatus, 404);
    EXPECT_EQ(m_service->handle("/AccountService.asmx", QByteArray(kMaximumRequestBytes + 1, 'x'))
                  .httpStatus,
              400);
    // The untouched request still works: the service is unharmed.
    EXPECT_EQ(fields(m_service->handle("/AccountService.asmx", good->body()),
                     SoapOperationId::validateLogin)
                  .value(1),
              kErrorLoginFailed);
}

}  // namespace
}  // namespace tarvo::system
