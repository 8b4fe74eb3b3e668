// The service's call-sheet upload answers against the blob emulator: the grant's container and
// its six-parameter signature, used whole, that lets a blob be written and not read, the held
// attachments of the day, and the refusals (wrong log-in, unknown container, no storage in the
// service's configuration, or one others may read).

#include "tarvo-system/call_sheet_upload_answers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUrlQuery>
#include <QUuid>
#include <chrono>
#include <cstdlib>

#include "blob-client/blob_address.h"
#include "blob-client/blob_client.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "service_calls.h"
#include "support/blob_emulator.h"
#include "support/temp_folder.h"
#include "tarvo-system/blob_store_access.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {
namespace {

using kestrin::RequestDictionary;
using kestrin::SoapOperationId;

QString keyText(const char* key) {
    return QString::fromLatin1(key);
}

QString newUUID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

class CallSheetUploadAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_settings = test::emulatorStorage();
        ASSERT_TRUE(m_settings.endpoint.isValid()) << test::BlobEmulator::problem().toStdString();
        SystemServiceOptions options;
        options.databasePath = m_folder.filePath(QStringLiteral("tarvo-system.db"));
        m_configuration = serviceConfigurationPath(options.databasePath);
        ASSERT_TRUE(writeBlobStoreSettings(m_configuration, m_settings));
        m_service = std::make_unique<SystemService>(options, [this] { return m_now; });
        ASSERT_TRUE(m_service->isReady());
        m_aino = addAccount(QStringLiteral("aino"));
    }

    // An account of the login, with the password "secret-1": SUCCESS, its UUID and its device.
    QStringList addAccount(const QString& login) {
        RequestDictionary account = test::filledRequest(SoapOperationId::addTarvoSystemAccount);
        account.insert(keyText(kestrin::TRSOAPLogin), login);
        account.insert(keyText(kestrin::TRSOAPPassword), QStringLiteral("secret-1"));
        account.insert(keyText(kestrin::TRSOAPEmailAddress), login + QStringLiteral("@b.fi"));
        const QStringList added = post(SoapOperationId::addTarvoSystemAccount, account);
        EXPECT_EQ(added.value(0), QStringLiteral("SUCCESS"));
        return added;
    }
    // `device` goes in the caller's device header when given.
    QStringList post(SoapOperationId id, const RequestDictionary& values,
                     const QString& device = {}) {
        return test::answerFields(*m_service, id, values, device);
    }

    QStringList prepare(const QString& container, const QString& password = "secret-1",
                        const QString& login = "aino") {
        return post(SoapOperationId::prepareToUploadCallSheet,
                    {{keyText(kestrin::TRSOAPLogin), login},
                     {keyText(kestrin::TRSOAPPassword), password},
                     {keyText(kestrin::TRSOAPProductionUUID), m_production},
                     {keyText(kestrin::TRSOAPContainerName), container},
                     {keyText(kestrin::TRSOAPStripBoardDayUUID), m_day}});
    }

    // Confirmed by `device`, Aino's unless given.
    QStringList uploaded(const QString& container, const QString& attachments,
                         const QString& device = {}) {
        return post(SoapOperationId::callSheetUploaded,
                    {{keyText(kestrin::TRSOAPProductionUUID), m_production},
                     {keyText(kestrin::TRSOAPContainerName), container},
                     {keyText(kestrin::TRSOAPFileName), newUUID()},
                     {keyText(kestrin::TRSOAPStripBoardDayUUID), m_day},
                     {keyText(kestrin::TRSOAPAttachmentsList), attachments},
                     {keyText(kestrin::TRSOAPCallSheetDate), QStringLiteral("2026-12-17")}},
                    device.isEmpty() ? m_aino.value(2) : device);
    }

    test::TempFolder m_folder;
    BlobStoreSettings m_settings;
    QString m_configuration;
    // The time the service's throttle after failed log-ins reads.
    std::chrono::steady_clock::time_point m_now{};
    std::unique_ptr<SystemService> m_service;
    QStringList m_aino;
    QString m_production = newUUID();
    QString m_day = newUUID();
};

TEST_F(CallSheetUploadAnswersTest, TheGrantWritesBlobsIntoItsOwnContainer) {
    const QString container = newUUID();
    const QStringList grant = prepare(container);
    ASSERT_EQ(grant.size(), 3) << grant.join(u'|').toStdString();
    EXPECT_EQ(grant[0], QStringLiteral("Success"));
    EXPECT_EQ(grant[2], QString());
    const std::optional<QString> query = blob::accessQueryFromReply(grant[1]);
    ASSERT_TRUE(query);
    // Its rights, start and expiry are signed: four of them would drop the signature.
    EXPECT_EQ(query->split(u'&').size(), 6);
    EXPECT_FALSE(query->contains(QString::fromLatin1(m_settings.accountKey)));
    // Create and write only, for the configured minutes.
    const QUrlQuery parameters(*query);
    EXPECT_EQ(parameters.queryItemValue("sp"), QStringLiteral("cw"));
    const QDateTime expiry =
        QDateTime::fromString(parameters.queryItemValue("se", QUrl::FullyDecoded), Qt::ISODate);
    const QDateTime expected =
        QDateTime::currentDateTimeUtc().addSecs(m_settings.grantMinutes * 60);
    EXPECT_LE(std::abs(expiry.secsTo(expected)), 60) << expiry.toString().toStdString();

    const QUrl written = blob::blobUrl(m_settings.endpoint, container, "file-1", *query);
    EXPECT_TRUE(blob::BlobClient::sendAndWait(
                    blob::BlobRequest::putBlob(written, "<productiontitle>A</productiontitle>"))
                    .ok);
    const BlobStoreAccess access(m_settings);
    const QUrl read =
        blob::blobUrl(m_settings.endpoint, container, "file-1",
                      access.containerSignature(container, QStringLiteral("r"),
                                                QDateTime::currentDateTimeUtc().addSecs(600)));
    const blob::BlobReply got = blob::BlobClient::sendAndWait(blob::BlobRequest::getBlob(read));
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.body, QByteArray("<productiontitle>A</productiontitle>"));
    // The grant writes; it does not read.
    EXPECT_EQ(blob::BlobClient::sendAndWait(blob::BlobRequest::getBlob(written)).httpStatus, 403);
    // Nor does it serve another container, granted as well.
    const QString other = newUUID();
    ASSERT_EQ(prepare(other).value(0), QStringLiteral("Success"));
    EXPECT_EQ(blob::BlobClient::sendAndWait(
                  blob::BlobRequest::putBlob(
                      blob::blobUrl(m_settings.endpoint, other, "file-1", *query), "other"))
                  .httpStatus,
              403);
}

TEST_F(CallSheetUploadAnswersTest, RecordedAttachmentsAreHeldForTheDay) {
    const QString first = newUUID();
    ASSERT_EQ(prepare(first).value(0), QStringLiteral("Success"));
    const QString a = newUUID();
    const QString b = newUUID();
    EXPECT_EQ(uploaded(first, a + u'^' + b), QStringList{QStringLiteral("Success")});
    // Recorded once only.
    EXPECT_EQ(uploaded(first, a).value(0), QStringLiteral("Failure"));

    const QStringList second = prepare(newUUID());
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(second[2], a + u'^' + b);
}

// The first account to upload for a production owns it; another account is no participant of it
// and is refused, with nothing granted.
TEST_F(CallSheetUploadAnswersTest, AnAccountOutsideTheProductionIsRefused) {
    const QString first = newUUID();
    ASSERT_EQ(prepare(first).value(0), QStringLiteral("Success"));
    const QStringList eino = addAccount(QStringLiteral("eino"));
    const QString other = newUUID();
    EXPECT_EQ(prepare(other, QStringLiteral("secret-1"), QStringLiteral("eino")),
              (QStringList{"Failure", kErrorNotSharing, "You do not share this production."}));
    EXPECT_EQ(uploaded(other, QString()),
              (QStringList{"Failure", kErrorInvalidValue, "No upload was prepared for this."}));
    // Knowing the container's name is not enough: the confirmation needs the uploader's device,
    // and a non-member is told the same of a real grant as of none.
    for (const QString& container : {first, other}) {
        EXPECT_EQ(uploaded(container, QString(), eino.value(2)),
                  (QStringList{"Failure", kErrorNotSharing, "You do not share this production."}));
    }
    EXPECT_EQ(uploaded(first, QString(), QStringLiteral("forged-secret")).value(1),
              kErrorUnknownDevice);
    EXPECT_EQ(uploaded(first, QString()), QStringList{QStringLiteral("Success")});
}

// A grant serves no account that left the production: the follow-up of a participant removed
// since its grant is refused and not recorded.
TEST_F(CallSheetUploadAnswersTest, AFollowUpAfterTheParticipantsRemovalIsRefused) {
    const QString participant = newUUID();
    RequestDictionary invitation = test::filledRequest(SoapOperationId::inviteParticipant);
    invitation.insert(keyText(kestrin::TRSOAPTarvoSystemUserUUID), m_aino.value(1));
    invitation.insert(keyText(kestrin::TRSOAPDeviceID), m_aino.value(2));
    invitation.insert(keyText(kestrin::TRSOAPProductionUUID), m_production);
    invitation.insert(keyText(kestrin::TRSOAPParticipantUUID), participant);
    invitation.insert(keyText(kestrin::TRSOAPEmailAddress), QStringLiteral("eino@example.com"));
    ASSERT_EQ(post(SoapOperationId::inviteParticipant, invitation, m_aino.value(2)),
              QStringList{"Success"});
    const QStringList eino = addAccount(QStringLiteral("eino"));
    ASSERT_TRUE(m_service->acceptInvitation(m_production, participant, eino.value(1)));
    const QString container = newUUID();
    ASSERT_EQ(prepare(container, QStringLiteral("secret-1"), QStringLiteral("eino")).value(0),
              QStringLiteral("Success"));

    ASSERT_EQ(post(SoapOperationId::removeParticipantFromDataSharing,
                   {{keyText(kestrin::TRSOAPParticipantUUID), participant},
                    {keyText(kestrin::TRSOAPRemoveDataSharingOption), QStringLiteral("6")},
                    {keyText(kestrin::TRSOAPProductionUUID), m_production}},
                   m_aino.value(2)),
              QStringList{"Success"});
    const QString attachment = newUUID();
    EXPECT_EQ(uploaded(container, attachment, eino.value(2)),
              (QStringList{"Failure", kErrorNotSharing, "You do not share this production."}));
    // Nothing was recorded: the day holds no attachment.
    EXPECT_EQ(prepare(newUUID()).value(2), QString());
}

TEST_F(CallSheetUploadAnswersTest, Refusals) {
    EXPECT_EQ(prepare(newUUID(), QStringLiteral("wrong-password")).value(1), kErrorLoginFailed);
    // The log-in the wrong password closed opens again after its delay.
    m_now += LogInPolicy{}.firstWait;
    // A container that is no UUID never reaches an address.
    EXPECT_EQ(prepare(QStringLiteral("../other")).value(1), kErrorInvalidValue);
    // A follow-up for a container the service did not grant.
    EXPECT_EQ(uploaded(newUUID(), QString()).value(0), QStringLiteral("Failure"));

    // Plain http to another machine, or no storage in the service's configuration.
    BlobStoreSettings remote = m_settings;
    remote.endpoint = QUrl(QStringLiteral("http://blobs.example/devstoreaccount1"));
    ASSERT_TRUE(writeBlobStoreSettings(m_configuration, remote));
    EXPECT_EQ(prepare(newUUID()).value(0), QStringLiteral("Failure"));
    ASSERT_TRUE(QFile::remove(m_configuration));
    EXPECT_EQ(prepare(newUUID()).value(0), QStringLiteral("Failure"));
}

// A configuration others may read has its key exposed: its account is not used, and the grant is
// refused until the file is its owner's only again.
TEST_F(CallSheetUploadAnswersTest, AConfigurationOthersMayReadGrantsNothing) {
    ASSERT_TRUE(QFile::setPermissions(
        m_configuration, QFile::permissions(m_configuration) | QFileDevice::ReadOther));
    EXPECT_FALSE(m_service->blobStoreSettings());
    EXPECT_EQ(prepare(newUUID()).value(0), QStringLiteral("Failure"));
    ASSERT_TRUE(
        QFile::setPermissions(m_configuration, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const std::optional<BlobStoreSettings> read = m_service->blobStoreSettings();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->accountKey, m_settings.accountKey);
    EXPECT_EQ(read->endpoint, m_settings.endpoint);
    EXPECT_EQ(prepare(newUUID()).value(0), QStringLiteral("Success"));
}

}  // namespace
}  // namespace tarvo::system
