// The service's master-data answers against the blob emulator: batches queued for an account are
// counted by the check, written whole and in order (with their blobs) into the container the
// request names, readable with the answer's query, which cannot write; nothing waiting is -60063;
// another account's device is refused; a bad file is never queued; the clean-out removes what
// expired downloads left; the server command queues where the service keeps its tables. Each runs
// with the service's tables in its SQLite file and in a PostgreSQL database.

#include "tarvo-system/master_data_answers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <QUrlQuery>
#include <QUuid>
#include <chrono>

#include "blob-client/blob_address.h"
#include "blob-client/blob_client.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/sharing/change_file.h"
#include "service_calls.h"
#include "service_database_backends.h"
#include "support/blob_emulator.h"
#include "support/files/master_change_records.h"
#include "support/temp_folder.h"
#include "tarvo-system-server/master_change_command.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system::master_data_answers_test {
namespace {

using kestrin::ChangeRecord;
using kestrin::SoapOperationId;
QString keyText(const char* key) {
    return QString::fromLatin1(key);
}

QString newUUID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

constexpr char kBlobName[] = "2c7d1e5a-9b3f-4e6d-8a1c-5f0e9d8c7b6a";

ChangeRecord noteUpdate(const QString& key, const QString& value) {
    return tarvo::test::masterUpdate("tblMasterNote", key, 4, value);
}

ChangeRecord attachmentFile(const QString& key) {
    return tarvo::test::masterUpdate("tblMasterAttachment", key, kestrin::kFileBlobColumnNumber,
                                     QLatin1String(kBlobName));
}

QByteArray masterFile(const std::vector<ChangeRecord>& records) {
    const kestrin::WrittenChangeFile file =
        kestrin::writeChangeFile(kestrin::ChangeFileForm::MasterData, records);
    EXPECT_TRUE(file.ok());
    return file.bytes;
}

class MasterDataAnswersTest : public ::testing::TestWithParam<ServiceDatabase::Kind> {
protected:
    void SetUp() override {
        m_settings = test::emulatorStorage();
        ASSERT_TRUE(m_settings.endpoint.isValid())
            << tarvo::test::BlobEmulator::problem().toStdString();
        m_options.databasePath = m_folder.filePath(QStringLiteral("tarvo-system.db"));
        const QString configuration = serviceConfigurationPath(m_options.databasePath);
        ASSERT_TRUE(writeBlobStoreSettings(configuration, m_settings));
        QString problem;
        ASSERT_TRUE(test::chooseServiceBackend(GetParam(), configuration, &problem))
            << problem.toStdString();
        m_service = std::make_unique<SystemService>(m_options);
        ASSERT_TRUE(m_service->isReady());
        const QStringList aino = addAccount(QStringLiteral("aino"));
        m_user = aino.value(1).toLower();
        m_device = aino.value(2);
        // Changes reach the service outside the application, on a connection of their own.
        m_outside = openServiceDatabase(m_options.databasePath);
        ASSERT_TRUE(m_outside->isOpen());
    }

    // `device` goes in the caller's device header when given.
    QStringList post(SoapOperationId id, const kestrin::RequestDictionary& values,
                     const QString& device = {}) {
        return test::answerFields(*m_service, id, values, device);
    }
    // An account of the login: SUCCESS, its UUID and its device.
    QStringList addAccount(const QString& login) {
        const QStringList added = post(
            SoapOperationId::addTarvoSystemAccount,
            test::filledRequest(SoapOperationId::addTarvoSystemAccount,
                                {{keyText(kestrin::TRSOAPLogin), login},
                                 {keyText(kestrin::TRSOAPPassword), QStringLiteral("secret-1")},
                                 {keyText(kestrin::TRSOAPEmailAddress), login + "@b.fi"}}));
        EXPECT_EQ(added.value(0), QStringLiteral("SUCCESS"));
        return added;
    }

    std::optional<qint64> queue(const std::vector<ChangeRecord>& records,
                                const std::vector<kestrin::ChangeFileBlob>& blobs = {},
                                QString* problem = nullptr) {
        return MasterDataAnswers(*m_outside)
            .queueBatch(m_user, masterFile(records), blobs, problem);
    }

    QStringList check(qint64 last, const QString& device) {
        return post(SoapOperationId::checkForMasterDataUpdates,
                    {{keyText(kestrin::TRSOAPTarvoSystemUserUUID), m_user},
                     {keyText(kestrin::TRSOAPLastDownloadedBatchID), QString::number(last)}},
                    device);
    }

    QStringList request(qint64 last, const QString& container, const QString& device) {
        return post(SoapOperationId::requestMasterUpdates,
                    {{keyText(kestrin::TRSOAPTarvoSystemUserUUID), m_user},
                     {keyText(kestrin::TRSOAPLastUploadedBatchID), QStringLiteral("0")},
                     {keyText(kestrin::TRSOAPLastDownloadedBatchID), QString::number(last)},
                     {keyText(kestrin::TRSOAPContainerName), container},
                     {keyText(kestrin::TRSOAPBlobName), m_fileName}},
                    device);
    }

    blob::BlobReply get(const QString& container, const QString& name, const QString& query) {
        return blob::BlobClient::sendAndWait(
            blob::BlobRequest::getBlob(blob::blobUrl(m_settings.endpoint, container, name, query)));
    }

    test::TempFolder m_folder;
    BlobStoreSettings m_settings;
    SystemServiceOptions m_options;
    std::unique_ptr<SystemService> m_service;
    std::unique_ptr<ServiceDatabase> m_outside;
    QString m_user;
    QString m_device;
    QString m_fileName = newUUID();
};

TEST_P(MasterDataAnswersTest, WaitingBatchesArriveWholeInOrderWithTheirBlobs) {
    const QString note = newUUID();
    const QString attachment = newUUID();
    const std::optional<qint64> first = queue({noteUpdate(note, QStringLiteral("first"))});
    const std::optional<qint64> second =
        queue({noteUpdate(note, QStringLiteral("second")), attachmentFile(attachment)},
              {{QLatin1String(kBlobName), QByteArray("PNG bytes")}});
    ASSERT_TRUE(first && second);
    ASSERT_LT(*first, *second);

    EXPECT_EQ(check(0, m_device), (QStringList{"Success", "2"}));
    EXPECT_EQ(check(*first, m_device), (QStringList{"Success", "1"}));

    const QString container = newUUID();
    const QStringList answer = request(0, container, m_device);
    ASSERT_EQ(answer.size(), 4) << answer.join(u'|').toStdString();
    EXPECT_EQ(answer[0], QStringLiteral("Success"));
    EXPECT_EQ(answer[2], QStringLiteral("3"));
    EXPECT_EQ(answer[3], QString::number(*second));
    const std::optional<QString> query = blob::accessQueryFromReply(answer[1]);
    ASSERT_TRUE(query);
    EXPECT_TRUE(answer[1].startsWith(m_settings.endpoint.toString()));
    EXPECT_EQ(QUrlQuery(*query).queryItemValue(QStringLiteral("sp")), QStringLiteral("r"));

    const blob::BlobReply file = get(container, m_fileName, *query);
    ASSERT_TRUE(file.ok) << file.error.toStdString();
    const kestrin::ParsedChangeFile parsed =
        kestrin::readChangeFile(kestrin::ChangeFileForm::MasterData, file.body);
    ASSERT_TRUE(parsed.ok()) << parsed.error.toStdString();
    EXPECT_EQ(parsed.records, (std::vector<ChangeRecord>{noteUpdate(note, QStringLiteral("first")),
                                                         noteUpdate(note, QStringLiteral("second")),
                                                         attachmentFile(attachment)}));
    const blob::BlobReply blob = get(container, QLatin1String(kBlobName), *query);
    ASSERT_TRUE(blob.ok);
    EXPECT_EQ(blob.body, QByteArray("PNG bytes"));
    // The answer's query reads; it does not write.
    EXPECT_FALSE(
        blob::BlobClient::sendAndWait(
            blob::BlobRequest::putBlob(
                blob::blobUrl(m_settings.endpoint, container, m_fileName, *query), "changed"))
            .ok);
    // A container is made for one download only.
    EXPECT_EQ(request(0, container, m_device).value(0), QStringLiteral("Failure"));
}

TEST_P(MasterDataAnswersTest, TheServerCommandQueuesWhereTheConfigurationKeepsTheTables) {
    const QString changes = m_folder.filePath(QStringLiteral("changes.txt"));
    {
        QFile file(changes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(masterFile({noteUpdate(newUUID(), QStringLiteral("from the command"))}));
    }
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    EXPECT_EQ(runQueueMasterChanges(
                  {QStringLiteral("tarvo-system-server"), QStringLiteral("queue-master-changes"),
                   QStringLiteral("--database"), m_options.databasePath, QStringLiteral("--user"),
                   m_user, QStringLiteral("--file"), changes},
                  outStream, errStream),
              0)
        << err.toStdString();
    EXPECT_EQ(check(0, m_device), (QStringList{"Success", "1"}));
}

TEST_P(MasterDataAnswersTest, NothingWaitingIsNothingToFetch) {
    const std::optional<qint64> batch = queue({noteUpdate(newUUID(), QStringLiteral("x"))});
    ASSERT_TRUE(batch);
    EXPECT_EQ(check(*batch, m_device), (QStringList{"Success", "0"}));
    EXPECT_EQ(request(*batch, newUUID(), m_device),
              (QStringList{"Success", "-60063", "0", QString::number(*batch)}));
}

TEST_P(MasterDataAnswersTest, AnotherAccountsDeviceIsRefused) {
    ASSERT_TRUE(queue({noteUpdate(newUUID(), QStringLiteral("x"))}));
    const QString otherDevice = addAccount(QStringLiteral("eino")).value(2);
    for (const QString& device : {otherDevice, QString(), QStringLiteral("no-such-device")}) {
        EXPECT_EQ(check(0, device).value(0), QStringLiteral("Failure"));
        EXPECT_EQ(request(0, newUUID(), device).value(0), QStringLiteral("Failure"));
    }
}

TEST_P(MasterDataAnswersTest, ABadFileIsNeverQueued) {
    ChangeRecord unknownTable = noteUpdate(newUUID(), QStringLiteral("x"));
    unknownTable.tableNumber = 999;
    QString problem;
    EXPECT_FALSE(queue({unknownTable}, {}, &problem));
    EXPECT_FALSE(problem.isEmpty());
    // A blob update without its blob.
    EXPECT_FALSE(queue({attachmentFile(newUUID())}, {}, &problem));
    const QByteArray cut = masterFile({noteUpdate(newUUID(), QStringLiteral("x"))}).chopped(2);
    EXPECT_FALSE(MasterDataAnswers(*m_outside).queueBatch(m_user, cut, {}, &problem));
    EXPECT_EQ(check(0, m_device), (QStringList{"Success", "0"}));
}

TEST_P(MasterDataAnswersTest, TheCleanOutRemovesWhatExpiredDownloadsLeft) {
    ASSERT_TRUE(queue({noteUpdate(newUUID(), QStringLiteral("x"))}));
    const QString container = newUUID();
    const QStringList answer = request(0, container, m_device);
    ASSERT_EQ(answer.value(0), QStringLiteral("Success"));
    const QString query = blob::accessQueryFromReply(answer.value(1)).value_or(QString());
    ASSERT_TRUE(get(container, m_fileName, query).ok);

    // Before the signature expired the download is left alone.
    EXPECT_EQ(post(SoapOperationId::cleanoutContainers, {}), (QStringList{"Success", "0"}));
    EXPECT_TRUE(get(container, m_fileName, query).ok);
    m_service->setClock([this] {
        return QDateTime::currentDateTimeUtc().addSecs((m_settings.grantMinutes + 1) * 60);
    });
    EXPECT_EQ(post(SoapOperationId::cleanoutContainers, {}), (QStringList{"Success", "1"}));
    EXPECT_FALSE(get(container, m_fileName, query).ok);
    EXPECT_EQ(post(SoapOperationId::cleanoutContainers, {}), (QStringList{"Success", "0"}));
}

TEST_P(MasterDataAnswersTest, TheClosingRequestOfItsAccountDeletesTheDownload) {
    ASSERT_TRUE(queue({noteUpdate(newUUID(), QStringLiteral("x"))}));
    const QString container = newUUID();
    const QStringList answer = request(0, container, m_device);
    ASSERT_EQ(answer.value(0), QStringLiteral("Success"));
    const QString query = blob::accessQueryFromReply(answer.value(1)).value_or(QString());
    const kestrin::RequestDictionary done{{keyText(kestrin::TRSOAPContainerName), container}};
    const QString otherDevice = addAccount(QStringLiteral("eino")).value(2);
    EXPECT_EQ(post(SoapOperationId::doneDownloadingUpdates, done, otherDevice).value(0),
              QStringLiteral("Failure"));
    EXPECT_TRUE(get(container, m_fileName, query).ok);
    EXPECT_EQ(post(SoapOperationId::doneDownloadingUpdates, done, m_device).value(0),
              QStringLiteral("Success"));
    EXPECT_FALSE(get(container, m_fileName, query).ok);
    // Nothing is left for the clean-out.
    m_service->setClock([this] {
        return QDateTime::currentDateTimeUtc().addSecs((m_settings.grantMinutes + 1) * 60);
    });
    EXPECT_EQ(post(SoapOperationId::cleanoutContainers, {}), (QStringList{"Success", "0"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, MasterDataAnswersTest,
                         ::testing::Values(ServiceDatabase::Kind::SQLite,
                                           ServiceDatabase::Kind::PostgreSQL),
                         test::backendName);

}  // namespace
}  // namespace tarvo::system::master_data_answers_test
