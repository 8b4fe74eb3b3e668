// The server program over PostgreSQL and the blob emulator, answering requests as clients write
// them: one whose client shuts its sending side down after it, one whose head's lines end in bare
// LFs, an invitation whose address is a list of several, and a production's removal from data
// sharing.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>

#include "kestrin/online/soap_keys.h"
#include "raw_traffic.h"
#include "service_calls.h"
#include "service_database_backends.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"
#include "tarvo-system/mail_outbox.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {
namespace {

using kestrin::SoapOperationId;

class ServerRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString problem;
        const QString connection = test::newPostgresDatabase(&problem);
        ASSERT_FALSE(connection.isEmpty()) << problem.toStdString();
        const BlobStoreSettings storage = test::emulatorStorage();
        ASSERT_TRUE(storage.endpoint.isValid()) << "no blob emulator runs";
        const QString configuration = serviceConfigurationPath(database());
        ASSERT_TRUE(writeBlobStoreSettings(configuration, storage));
        ASSERT_TRUE(test::nameDatabaseInConfiguration(configuration, connection));
        ASSERT_TRUE(m_server.start({QStringLiteral("--database"), database()}));
    }

    QString database() const { return m_folder.filePath(QStringLiteral("service.db")); }
    quint16 port() const { return quint16(QUrl(m_server.address()).port()); }

    test::TempFolder m_folder;
    test::SystemServerProcess m_server;
};

QStringList updatesCheckFields(const test::RawAnswer& answer) {
    return test::replyFields(answer.body, SoapOperationId::checkForAppUpdates);
}

TEST_F(ServerRequestsTest, ARequestFollowedByAHalfCloseIsAnswered) {
    test::RawTraffic traffic(port());
    const int request = traffic.sendAndShutDown(test::appUpdatesCheck());
    ASSERT_TRUE(traffic.waitForAll(30'000));
    const test::RawAnswer& answer = traffic.answers().at(request);
    EXPECT_TRUE(answer.answered);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(updatesCheckFields(answer).value(0), "Success");
}

// HTTP lets a recipient take a bare LF for a line's end: such a head is read as soon as it is in,
// and one malformed otherwise is refused at once, not held to its head's time.
TEST_F(ServerRequestsTest, AHeadOfBareLineFeedsIsReadAtOnce) {
    QByteArray bare = test::appUpdatesCheck();
    const qsizetype headEnd = bare.indexOf("\r\n\r\n");
    ASSERT_GT(headEnd, 0);
    bare.replace(0, headEnd + 4, bare.left(headEnd + 4).replace("\r\n", "\n"));
    test::RawTraffic traffic(port());
    const int read = traffic.send(bare);
    const int refused = traffic.send("POST /AccountService.asmx\nContent-Length: 0\n\n");
    ASSERT_TRUE(traffic.waitForAll(30'000));
    EXPECT_EQ(traffic.answers().at(read).status, 200);
    EXPECT_EQ(updatesCheckFields(traffic.answers().at(read)).value(0), "Success");
    EXPECT_EQ(traffic.answers().at(refused).status, 400);
    // Well before the head's 10 seconds.
    EXPECT_LT(traffic.answers().at(read).milliseconds, 5000);
    EXPECT_LT(traffic.answers().at(refused).milliseconds, 5000);
}

TEST_F(ServerRequestsTest, AnInvitationGoesToOneAddressOnly) {
    const QStringList created = test::answerFieldsFrom(
        m_server.address(), SoapOperationId::addTarvoSystemAccount,
        test::filledRequest(
            SoapOperationId::addTarvoSystemAccount,
            {{kestrin::keyText(kestrin::TRSOAPLogin), QStringLiteral("aamu")},
             {kestrin::keyText(kestrin::TRSOAPPassword), QStringLiteral("sarastus-881")},
             {kestrin::keyText(kestrin::TRSOAPEmailAddress), QStringLiteral("aamu@x.org")},
             {kestrin::keyText(kestrin::TRSOAPSecretHintResponse), QString()}}));
    ASSERT_EQ(created.value(0), "SUCCESS") << created.join(u'|').toStdString();
    const QString user = created.value(1);
    const QString device = created.value(2);
    const auto invite = [&](const QString& participant, const QString& address) {
        return test::answerFieldsFrom(
            m_server.address(), SoapOperationId::inviteParticipant,
            test::filledRequest(SoapOperationId::inviteParticipant,
                                {{kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), user},
                                 {kestrin::keyText(kestrin::TRSOAPDeviceID), device},
                                 {kestrin::keyText(kestrin::TRSOAPProductionUUID),
                                  QStringLiteral("5b0c2d7e-1a3f-4c6b-9e8d-7f6a5b4c3d2e")},
                                 {kestrin::keyText(kestrin::TRSOAPParticipantUUID), participant},
                                 {kestrin::keyText(kestrin::TRSOAPEmailAddress), address}}),
            device);
    };
    const QString outbox = MailOutbox::folderFor(database());
    const auto mails = [&] { return QDir(outbox).entryList(QDir::Files); };
    for (const QString& several :
         {QStringLiteral("a@x.org, b@y.org"), QStringLiteral("a@x.org;b@y.org"),
          QStringLiteral("Eve <e@y.org>"), QStringLiteral("a@x.org b@y.org"),
          QStringLiteral("a@b@y.org"), QStringLiteral("@y.org")}) {
        SCOPED_TRACE(several.toStdString());
        const QStringList refused =
            invite(QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"), several);
        EXPECT_EQ(refused.value(0), "Failure");
        EXPECT_EQ(refused.value(1), kErrorMissingEmailAddress);
    }
    EXPECT_TRUE(mails().isEmpty()) << mails().join(u' ').toStdString();

    const QStringList invited =
        invite(QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"), QStringLiteral("a@x.org"));
    EXPECT_EQ(invited.value(0), "Success") << invited.join(u'|').toStdString();
    ASSERT_EQ(mails().size(), 1);
    QFile mail(QDir(outbox).filePath(mails().constFirst()));
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    EXPECT_TRUE(mail.readAll().startsWith("To: a@x.org\n"));
}

// The production's removal from data sharing comes back from the server program in the result
// element of its own name.
TEST_F(ServerRequestsTest, TheProductionsRemovalIsAnsweredInItsOwnElement) {
    const QString login = QStringLiteral("ilta");
    const QString password = QStringLiteral("hamara-552");
    const QStringList created = test::answerFieldsFrom(
        m_server.address(), SoapOperationId::addTarvoSystemAccount,
        test::filledRequest(
            SoapOperationId::addTarvoSystemAccount,
            {{kestrin::keyText(kestrin::TRSOAPLogin), login},
             {kestrin::keyText(kestrin::TRSOAPPassword), password},
             {kestrin::keyText(kestrin::TRSOAPEmailAddress), QStringLiteral("ilta@x.org")},
             {kestrin::keyText(kestrin::TRSOAPSecretHintResponse), QString()}}));
    ASSERT_EQ(created.value(0), "SUCCESS") << created.join(u'|').toStdString();
    const QString production = QStringLiteral("6c1d3e8f-2b4a-4d7c-8f9e-8a7b6c5d4e3f");
    // The invitation makes the production the account's own.
    const QStringList invited = test::answerFieldsFrom(
        m_server.address(), SoapOperationId::inviteParticipant,
        test::filledRequest(
            SoapOperationId::inviteParticipant,
            {{kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), created.value(1)},
             {kestrin::keyText(kestrin::TRSOAPDeviceID), created.value(2)},
             {kestrin::keyText(kestrin::TRSOAPProductionUUID), production},
             {kestrin::keyText(kestrin::TRSOAPParticipantUUID),
              QStringLiteral("1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d")},
             {kestrin::keyText(kestrin::TRSOAPEmailAddress), QStringLiteral("a@x.org")}}),
        created.value(2));
    ASSERT_EQ(invited.value(0), "Success") << invited.join(u'|').toStdString();

    test::RawTraffic traffic(port());
    const int removal = traffic.send(test::httpRequestBytes(
        SoapOperationId::removeProjectFromDataSharing,
        {{kestrin::keyText(kestrin::TRSOAPLogin), login},
         {kestrin::keyText(kestrin::TRSOAPPassword), password},
         {kestrin::keyText(kestrin::TRSOAPProductionUUID), production},
         {kestrin::keyText(kestrin::TRSOAPParticipantUUID), QStringLiteral("SpaceHolder")}}));
    ASSERT_TRUE(traffic.waitForAll(30'000));
    const test::RawAnswer& answer = traffic.answers().at(removal);
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body.contains("<h2LkKK1FYfafia>")) << answer.body.toStdString();
    EXPECT_EQ(test::replyFields(answer.body, SoapOperationId::removeProjectFromDataSharing),
              QStringList{"Success"});
}

}  // namespace
}  // namespace tarvo::system
