// The service's transfers of a shared production against the blob emulator, as two participants'
// clients use them: a real production file published, real upload change files with a blob sent
// by each, and what each then receives; the same batch sent twice; files that are cut, foreign,
// hold a trigger or are refused; callers that do not share the production; the rights of the
// handed-out queries; and the clean-up of a download's container. Each runs with the service's
// tables in its SQLite file and in a PostgreSQL database.

#include "tarvo-system/shared_transfers.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTimer>
#include <QUrlQuery>
#include <cstdlib>
#include <vector>

#include "blob-client/blob_address.h"
#include "blob-client/blob_client.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/soap_operation.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/note.h"
#include "kestrin/sharing/change_file.h"
#include "service_calls.h"
#include "service_database_backends.h"
#include "support/blob_emulator.h"
#include "support/file_damage.h"
#include "support/files/production_file.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "tarvo-system/blob_store_access.h"
#include "tarvo-system/log_in_failures.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system::transfers_test {
namespace {

using kestrin::ChangeFileBlob;
using kestrin::ChangeRecord;
using kestrin::RequestDictionary;
using kestrin::SoapOperationId;

QString k(const char* key) {
    return QString::fromLatin1(key);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A change of the row, logged at one time.
ChangeRecord change(kestrin::ChangeKind kind, const kestrin::TableDef& table, const QString& key) {
    ChangeRecord record;
    record.kind = kind;
    record.utcDateTime = QStringLiteral("12/18/2026 10:00:00");
    record.tableNumber = table.number;
    record.recordUUID = key;
    return record;
}

ChangeRecord noteInsert(const QString& key, const QString& text) {
    ChangeRecord record = change(kestrin::ChangeKind::Insert, kestrin::Note::tableDef(), key);
    record.insertColumns = {{kestrin::Note::kNote, text}};
    return record;
}

ChangeRecord attachmentFile(const QString& key, const QString& blobName) {
    ChangeRecord record = change(kestrin::ChangeKind::Update, kestrin::Attachment::tableDef(), key);
    record.columnNumber = kestrin::kFileBlobColumnNumber;
    record.value = blobName;
    return record;
}

ChangeRecord noteUpdate(const QString& key, int column, const QString& value) {
    ChangeRecord record = change(kestrin::ChangeKind::Update, kestrin::Note::tableDef(), key);
    record.columnNumber = column;
    record.value = value;
    return record;
}

// The records as a client receives them in a server file: without their times.
std::vector<ChangeRecord> asReceived(std::vector<ChangeRecord> records) {
    for (ChangeRecord& record : records) {
        record.utcDateTime.clear();
    }
    return records;
}

class SharedTransfersTest : public ::testing::TestWithParam<ServiceDatabase::Kind> {
protected:
    struct Account : test::ServiceAccount {
        QString participantUUID;
    };

    // What a request for updates brought: its fields, and the file and blobs it points to.
    struct Received {
        QStringList fields;
        std::vector<ChangeRecord> records;
        QString container;
        QString query;
    };

    void SetUp() override {
        m_settings = test::emulatorStorage();
        ASSERT_TRUE(m_settings.endpoint.isValid()) << test::BlobEmulator::problem().toStdString();
        SystemServiceOptions options;
        options.databasePath = m_folder.filePath(QStringLiteral("tarvo-system.db"));
        const QString configuration = serviceConfigurationPath(options.databasePath);
        ASSERT_TRUE(writeBlobStoreSettings(configuration, m_settings));
        QString problem;
        ASSERT_TRUE(test::chooseServiceBackend(GetParam(), configuration, &problem))
            << problem.toStdString();
        m_service = std::make_unique<SystemService>(options, [this] { return m_now; });
        ASSERT_TRUE(m_service->isReady());

        ASSERT_TRUE(m_file.isOpen()) << m_file.error().toStdString();
        m_production = m_file.production().productionUUID();
        ASSERT_EQ(m_file.close(), SQLITE_OK);
        m_fileBytes = fileBytes(m_file.path());
        ASSERT_FALSE(m_fileBytes.isEmpty());

        m_owner = signUp(QStringLiteral("aino"));
        m_member = signUp(QStringLiteral("bertta"));
        m_stranger = signUp(QStringLiteral("cecilia"));
        m_owner.participantUUID = kestrin::stringWithUUID();
        m_member.participantUUID = kestrin::stringWithUUID();
        // The owner invites the member, who accepts outside the application.
        ASSERT_EQ(call(SoapOperationId::inviteParticipant,
                       {{k(kestrin::TRSOAPTarvoSystemUserUUID), m_owner.userUUID},
                        {k(kestrin::TRSOAPProductionUUID), m_production},
                        {k(kestrin::TRSOAPProductionName), "Talvi"},
                        {k(kestrin::TRSOAPParticipantUUID), m_member.participantUUID},
                        {k(kestrin::TRSOAPFirstName), "Bertta"},
                        {k(kestrin::TRSOAPLastName), "Berg"},
                        {k(kestrin::TRSOAPEmailAddress), "bertta@example.com"},
                        {k(kestrin::TRSOAPParticipantTitle), "Gaffer"}},
                       m_owner.deviceID)
                      .value(0),
                  QStringLiteral("Success"));
        ASSERT_TRUE(
            m_service->acceptInvitation(m_production, m_member.participantUUID, m_member.userUUID));
    }

    // The reply's fields; `device` goes in the caller's device header.
    QStringList call(SoapOperationId id, const RequestDictionary& values,
                     const QString& device = {}) {
        return test::answerFields(*m_service, id, test::filledRequest(id, values), device);
    }

    Account signUp(const QString& login) { return {test::signUp(*m_service, login), {}}; }

    static RequestDictionary withLogIn(const Account& caller, RequestDictionary values) {
        values.insert(k(kestrin::TRSOAPLogin), caller.login);
        values.insert(k(kestrin::TRSOAPPassword), caller.password);
        return values;
    }

    // A preparing request of the caller for a new container: its fields and the container.
    std::pair<QStringList, QString> prepare(SoapOperationId id, const Account& caller) {
        const QString container = kestrin::stringWithUUID();
        return {call(id, withLogIn(caller, {{k(kestrin::TRSOAPProductionUUID), m_production},
                                            {k(kestrin::TRSOAPContainerName), container}})),
                container};
    }

    // A blob transfer with the query of a reply's address field; its HTTP status and bytes.
    blob::BlobReply transfer(const QString& addressField, const QString& container,
                             const QString& blob, const std::optional<QByteArray>& put = {}) {
        const std::optional<QString> query = blob::accessQueryFromReply(addressField);
        EXPECT_TRUE(query) << addressField.toStdString();
        const QUrl url = blob::blobUrl(m_settings.endpoint, container, blob, query.value_or(""));
        return blob::BlobClient::sendAndWait(put ? blob::BlobRequest::putBlob(url, *put)
                                                 : blob::BlobRequest::getBlob(url));
    }

    // The first publish of the bytes by the caller: the parse's fields.
    // The member's update naming one attachment's file, with that blob, sent and parsed as
    // batch 2: the upload's grant and container.
    std::pair<QStringList, QString> storeUpdateWithBlob(const ChangeFileBlob& blob) {
        const auto [grant, container] = prepare(SoapOperationId::prepareToSendUpdate, m_member);
        const QString fileName = kestrin::stringWithUUID();
        EXPECT_TRUE(transfer(grant.value(1), container, fileName,
                             uploadFile({attachmentFile(kestrin::stringWithUUID(), blob.name)}))
                        .ok);
        EXPECT_TRUE(transfer(grant.value(1), container, blob.name, blob.bytes).ok);
        EXPECT_EQ(parseUpdate(m_member, container, fileName, kestrin::stringWithUUID()),
                  (QStringList{"Success", "2"}));
        return {grant, container};
    }

    QStringList publish(const Account& caller, const QByteArray& bytes,
                        const QString& batchUUID = kestrin::stringWithUUID()) {
        const auto [grant, container] = prepare(SoapOperationId::prepareToPublish, caller);
        EXPECT_EQ(grant.value(0), QStringLiteral("Success")) << grant.join(u'|').toStdString();
        const QString blob = kestrin::stringWithUUID();
        EXPECT_TRUE(transfer(grant.value(1), container, blob, bytes).ok);
        return call(SoapOperationId::parsePublishedFile,
                    {{k(kestrin::TRSOAPProductionUUID), m_production},
                     {k(kestrin::TRSOAPBatchUUID), batchUUID},
                     {k(kestrin::TRSOAPParticipantUUID), caller.participantUUID},
                     {k(kestrin::TRSOAPContainerName), container},
                     {k(kestrin::TRSOAPBlobName), blob},
                     {k(kestrin::TRSOAPNumberOfFileParts), "1"}},
                    caller.deviceID);
    }

    // An update publish of the caller: the change file's bytes and its blobs put into a prepared
    // container, then parsed; the parse's fields.
    QStringList sendUpdate(const Account& caller, const QByteArray& changeFile,
                           const std::vector<ChangeFileBlob>& blobs = {},
                           const QString& batchUUID = kestrin::stringWithUUID()) {
        const auto [grant, container] = prepare(SoapOperationId::prepareToSendUpdate, caller);
        EXPECT_EQ(grant.value(0), QStringLiteral("Success")) << grant.join(u'|').toStdString();
        const QString fileName = kestrin::stringWithUUID();
        EXPECT_TRUE(transfer(grant.value(1), container, fileName, changeFile).ok);
        for (const ChangeFileBlob& blob : blobs) {
            EXPECT_TRUE(transfer(grant.value(1), container, blob.name, blob.bytes).ok);
        }
        return parseUpdate(caller, container, fileName, batchUUID);
    }

    QStringList parseUpdate(const Account& caller, const QString& container,
                            const QString& fileName, const QString& batchUUID) {
        return call(SoapOperationId::parseUpdateFile,
                    {{k(kestrin::TRSOAPProductionUUID), m_production},
                     {k(kestrin::TRSOAPBatchUUID), batchUUID},
                     {k(kestrin::TRSOAPParticipantUUID), caller.participantUUID},
                     {k(kestrin::TRSOAPContainerName), container},
                     {k(kestrin::TRSOAPBlobName), fileName}},
                    caller.deviceID);
    }

    static QByteArray uploadFile(const std::vector<ChangeRecord>& records) {
        const kestrin::WrittenChangeFile file =
            kestrin::writeChangeFile(kestrin::ChangeFileForm::Upload, records);
        EXPECT_TRUE(file.ok()) << file.error.toStdString();
        return file.bytes;
    }

    // The caller's request for the updates after `lastDownloaded`, and the server file it
    // points to, read.
    Received requestUpdates(const Account& caller, qint64 lastDownloaded, qint64 lastUploaded = 0) {
        Received received;
        received.container = kestrin::stringWithUUID();
        const QString fileName = kestrin::stringWithUUID();
        received.fields = call(
            SoapOperationId::requestUpdatesFast,
            withLogIn(caller,
                      {{k(kestrin::TRSOAPProductionUUID), m_production},
                       {k(kestrin::TRSOAPLastUploadedBatchID), QString::number(lastUploaded)},
                       {k(kestrin::TRSOAPLastDownloadedBatchID), QString::number(lastDownloaded)},
                       {k(kestrin::TRSOAPContainerName), received.container},
                       {k(kestrin::TRSOAPBlobName), fileName}}));
        if (received.fields.value(0) == QStringLiteral("Success") &&
            received.fields.value(1) != QLatin1String(kNothingToFetch)) {
            received.query = received.fields.value(1);
            const blob::BlobReply file = transfer(received.query, received.container, fileName);
            EXPECT_TRUE(file.ok) << file.error.toStdString();
            const kestrin::ParsedChangeFile parsed =
                kestrin::readChangeFile(kestrin::ChangeFileForm::Server, file.body);
            EXPECT_TRUE(parsed.ok()) << parsed.error.toStdString();
            received.records = parsed.records;
        }
        return received;
    }

    QStringList waitingCount(const Account& caller, qint64 lastDownloaded, const QString& device) {
        return call(SoapOperationId::checkForDataUpdates,
                    {{k(kestrin::TRSOAPProductionUUID), m_production},
                     {k(kestrin::TRSOAPLastDownloadedBatchID), QString::number(lastDownloaded)},
                     {k(kestrin::TRTarvoSystemUserUUID), caller.userUUID}},
                    device);
    }

    QStringList projectFile(const Account& caller, const QString& container) {
        return call(SoapOperationId::requestProjectFile,
                    withLogIn(caller, {{k(kestrin::TRSOAPProductionUUID), m_production},
                                       {k(kestrin::TRSOAPContainerName), container}}));
    }

    QStringList doneDownloading(const QString& container, const QString& device) {
        return call(SoapOperationId::doneDownloadingUpdates,
                    {{k(kestrin::TRSOAPContainerName), container}}, device);
    }

    void passTheLoginDelay() { m_now += LogInPolicy{}.longestWait; }

    // The rows of the service's batch tables, to show that a refusal stored nothing.
    qint64 storedRows() const {
        const std::unique_ptr<ServiceDatabase> database =
            openServiceDatabase(m_folder.filePath("tarvo-system.db"));
        const ServiceResult count = database->run(
            "SELECT (SELECT COUNT(*) FROM tblSharedBatch) + "
            "(SELECT COUNT(*) FROM tblSharedBatchStoredBlob) + (SELECT COUNT(*) FROM "
            "tblStoredCopy)");
        return count.ok && !count.rows.isEmpty() ? count.rows.front().integer(0) : -1;
    }

    test::TempFolder m_folder;
    BlobStoreSettings m_settings;
    std::chrono::steady_clock::time_point m_now{};
    std::unique_ptr<SystemService> m_service;
    test::ProductionFile m_file;
    QString m_production;
    QByteArray m_fileBytes;
    Account m_owner;
    Account m_member;
    Account m_stranger;
};

TEST_P(SharedTransfersTest, EachParticipantReceivesTheOthersBatchesOnlyInOrderWithTheirBlobs) {
    EXPECT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    const std::vector<ChangeRecord> first{
        noteInsert(kestrin::stringWithUUID(), QStringLiteral("first"))};
    const ChangeFileBlob picture{kestrin::stringWithUUID(), QByteArray("picture bytes\0\1", 15)};
    const std::vector<ChangeRecord> second{
        noteInsert(kestrin::stringWithUUID(), QStringLiteral("second")),
        attachmentFile(kestrin::stringWithUUID(), picture.name)};
    const std::vector<ChangeRecord> third{
        noteInsert(kestrin::stringWithUUID(), QStringLiteral("third"))};
    EXPECT_EQ(sendUpdate(m_owner, uploadFile(first)), (QStringList{"Success", "2"}));
    EXPECT_EQ(sendUpdate(m_member, uploadFile(second), {picture}), (QStringList{"Success", "3"}));
    EXPECT_EQ(sendUpdate(m_owner, uploadFile(third)), (QStringList{"Success", "4"}));

    // The member, who has the published copy, gets the owner's two batches in order.
    EXPECT_EQ(waitingCount(m_member, 1, m_member.deviceID), (QStringList{"Success", "2"}));
    const Received byMember = requestUpdates(m_member, 1);
    ASSERT_EQ(byMember.fields.size(), 3) << byMember.fields.join(u'|').toStdString();
    EXPECT_EQ(byMember.fields[2], QStringLiteral("4"));
    std::vector<ChangeRecord> ownersBatches = asReceived(first);
    ownersBatches.push_back(asReceived(third).front());
    EXPECT_EQ(byMember.records, ownersBatches);

    // The owner gets the member's batch and its blob, read with the reply's query.
    EXPECT_EQ(waitingCount(m_owner, 2, m_owner.deviceID), (QStringList{"Success", "1"}));
    const Received byOwner = requestUpdates(m_owner, 2);
    ASSERT_EQ(byOwner.fields.size(), 3) << byOwner.fields.join(u'|').toStdString();
    EXPECT_EQ(byOwner.fields[2], QStringLiteral("3"));
    EXPECT_EQ(byOwner.records, asReceived(second));
    const blob::BlobReply blob = transfer(byOwner.query, byOwner.container, picture.name);
    EXPECT_TRUE(blob.ok);
    EXPECT_EQ(blob.body, picture.bytes);

    // Caught up: nothing to fetch, and the copy's last upload is answered back.
    EXPECT_EQ(waitingCount(m_member, 4, m_member.deviceID), (QStringList{"Success", "0"}));
    EXPECT_EQ(requestUpdates(m_member, 4, 4).fields,
              (QStringList{"Success", kNothingToFetch, "4"}));
    EXPECT_EQ(requestUpdates(m_owner, 3, 4).fields, (QStringList{"Success", kNothingToFetch, "4"}));
}

// Both copies change one column before either has the other's batch: the receiver of the earlier
// batch does not get that column's value, since its own later batch set it again; the other
// columns of the batch arrive.
TEST_P(SharedTransfersTest, AColumnBothChangedKeepsTheLaterBatchsValueInBothCopies) {
    EXPECT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    const QString note = kestrin::stringWithUUID();
    const std::vector<ChangeRecord> owners{
        noteUpdate(note, kestrin::Note::kNote, QStringLiteral("owner's text")),
        noteUpdate(note, kestrin::Note::kSortOrder, QStringLiteral("4"))};
    const std::vector<ChangeRecord> members{
        noteUpdate(note, kestrin::Note::kNote, QStringLiteral("member's text"))};
    EXPECT_EQ(sendUpdate(m_owner, uploadFile(owners)), (QStringList{"Success", "2"}));
    EXPECT_EQ(sendUpdate(m_member, uploadFile(members)), (QStringList{"Success", "3"}));

    const Received byMember = requestUpdates(m_member, 1, 3);
    EXPECT_EQ(byMember.records, asReceived({owners[1]}));
    EXPECT_EQ(byMember.fields.value(2), QStringLiteral("2"));
    const Received byOwner = requestUpdates(m_owner, 2, 2);
    EXPECT_EQ(byOwner.records, asReceived(members));
}

TEST_P(SharedTransfersTest, TheSameBatchParsedAgainIsStoredOnceUnderItsNumber) {
    const QString published = kestrin::stringWithUUID();
    EXPECT_EQ(publish(m_owner, m_fileBytes, published), (QStringList{"Success", "1"}));
    const qint64 afterPublish = storedRows();
    // A client whose reply was cut sends the same batch again, in a new container.
    EXPECT_EQ(publish(m_owner, m_fileBytes, published), (QStringList{"Success", "1"}));
    EXPECT_EQ(storedRows(), afterPublish);

    const QString batch = kestrin::stringWithUUID();
    const QByteArray changes =
        uploadFile({noteInsert(kestrin::stringWithUUID(), QStringLiteral("once"))});
    EXPECT_EQ(sendUpdate(m_member, changes, {}, batch), (QStringList{"Success", "2"}));
    const qint64 afterUpdate = storedRows();
    EXPECT_EQ(sendUpdate(m_member, changes, {}, batch), (QStringList{"Success", "2"}));
    EXPECT_EQ(storedRows(), afterUpdate);
    EXPECT_EQ(requestUpdates(m_owner, 1).records.size(), 1u);
    // A client that sends the whole batch again gets its number, and the new container goes.
    const auto [grant, container] = prepare(SoapOperationId::prepareToSendUpdate, m_member);
    const QString fileName = kestrin::stringWithUUID();
    ASSERT_TRUE(transfer(grant.value(1), container, fileName, changes).ok);
    EXPECT_EQ(parseUpdate(m_member, container, fileName, batch), (QStringList{"Success", "2"}));
    EXPECT_EQ(transfer(grant.value(1), container, "late", QByteArray("late")).httpStatus, 404);
    EXPECT_EQ(storedRows(), afterUpdate);
    // The next batch takes the next number.
    EXPECT_EQ(sendUpdate(m_member, changes), (QStringList{"Success", "3"}));
}

TEST_P(SharedTransfersTest, ACutForeignOrRefusedUploadStoresNothingAndFails) {
    test::ProductionFile foreign(QStringLiteral("Another Production"));
    ASSERT_EQ(foreign.close(), SQLITE_OK);
    // The production's own file with a trigger that every participant's open would fire.
    const QString triggered = m_folder.filePath(QStringLiteral("triggered.tarvo"));
    ASSERT_TRUE(QFile::copy(m_file.path(), triggered));
    ASSERT_TRUE(test::addSchemaSql(triggered, test::kScriptWipingTrigger));
    const struct {
        const char* name;
        QByteArray bytes;
    } badCopies[] = {
        {"another production's file", fileBytes(foreign.path())},
        {"the production's file with a trigger", fileBytes(triggered)},
        {"a cut file", m_fileBytes.left(m_fileBytes.size() / 2)},
        {"no database", QByteArray("<productiontitle>A</productiontitle>")},
        {"an empty file", QByteArray()},
    };
    for (const auto& bad : badCopies) {
        SCOPED_TRACE(bad.name);
        EXPECT_EQ(publish(m_owner, bad.bytes).value(0), QStringLiteral("Failure"));
        EXPECT_EQ(storedRows(), 0);
    }
    ASSERT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    const qint64 published = storedRows();

    ChangeRecord unknownTable = noteInsert(kestrin::stringWithUUID(), QStringLiteral("x"));
    unknownTable.tableNumber = 999;
    const QByteArray good =
        uploadFile({noteInsert(kestrin::stringWithUUID(), QStringLiteral("good"))});
    const ChangeFileBlob picture{kestrin::stringWithUUID(), QByteArray("picture")};
    const ChangeFileBlob sound{kestrin::stringWithUUID(), QByteArray("sound")};
    const QByteArray withBlob =
        uploadFile({attachmentFile(kestrin::stringWithUUID(), picture.name)});
    const QByteArray withTwoBlobs =
        uploadFile({attachmentFile(kestrin::stringWithUUID(), picture.name),
                    attachmentFile(kestrin::stringWithUUID(), sound.name)});
    const struct {
        const char* name;
        QByteArray changeFile;
        std::vector<ChangeFileBlob> blobs;
    } badUpdates[] = {
        {"a cut change file", good.left(good.size() - 3), {}},
        {"an unknown table", uploadFile({unknownTable}), {}},
        {"a missing blob", withBlob, {}},
        {"the first of two blobs missing", withTwoBlobs, {sound}},
        {"the second of two blobs missing", withTwoBlobs, {picture}},
        {"another blob instead", withBlob, {sound}},
    };
    for (const auto& bad : badUpdates) {
        SCOPED_TRACE(bad.name);
        EXPECT_EQ(sendUpdate(m_member, bad.changeFile, bad.blobs).value(0),
                  QStringLiteral("Failure"));
        EXPECT_EQ(storedRows(), published);
    }
    // A change file that never arrived.
    const auto [grant, container] = prepare(SoapOperationId::prepareToSendUpdate, m_member);
    EXPECT_EQ(parseUpdate(m_member, container, kestrin::stringWithUUID(), kestrin::stringWithUUID())
                  .value(0),
              QStringLiteral("Failure"));
    // The refused upload's container went with it.
    EXPECT_EQ(transfer(grant.value(1), container, "late", QByteArray("late")).httpStatus, 404);
    EXPECT_EQ(storedRows(), published);
    EXPECT_EQ(sendUpdate(m_member, withBlob, {picture}), (QStringList{"Success", "2"}));
}

// An update's blobs stay in the container they arrived in, the service's database holding only
// where they are and their sizes, until a receiver's download gets them.
TEST_P(SharedTransfersTest, AnUpdatesBlobsStayInStorageThroughAParseSentAgain) {
    ASSERT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    const ChangeFileBlob picture{kestrin::stringWithUUID(), QByteArray(70000, '\x7f')};
    const ChangeFileBlob empty{kestrin::stringWithUUID(), QByteArray()};
    const std::vector<ChangeRecord> records{attachmentFile(kestrin::stringWithUUID(), picture.name),
                                            attachmentFile(kestrin::stringWithUUID(), empty.name)};
    const auto [grant, container] = prepare(SoapOperationId::prepareToSendUpdate, m_member);
    const QString fileName = kestrin::stringWithUUID();
    ASSERT_TRUE(transfer(grant.value(1), container, fileName, uploadFile(records)).ok);
    for (const ChangeFileBlob& blob : {picture, empty}) {
        ASSERT_TRUE(transfer(grant.value(1), container, blob.name, blob.bytes).ok);
    }
    const QString batch = kestrin::stringWithUUID();
    EXPECT_EQ(parseUpdate(m_member, container, fileName, batch), (QStringList{"Success", "2"}));
    // The reply was cut: the same parse again, of the same container, leaves its blobs in place.
    EXPECT_EQ(parseUpdate(m_member, container, fileName, batch), (QStringList{"Success", "2"}));

    const std::unique_ptr<ServiceDatabase> database =
        openServiceDatabase(m_folder.filePath("tarvo-system.db"));
    const ServiceResult kept = database->run(
        "SELECT ContainerName, ByteCount FROM tblSharedBatchStoredBlob ORDER BY ByteCount");
    ASSERT_TRUE(kept.ok);
    ASSERT_EQ(kept.rows.size(), 2);
    EXPECT_EQ(kept.rows[0].text(0), container.toLower());
    EXPECT_EQ(kept.rows[0].integer(1), 0);
    EXPECT_EQ(kept.rows[1].integer(1), picture.bytes.size());

    const Received byOwner = requestUpdates(m_owner, 1);
    ASSERT_EQ(byOwner.fields.value(0), QStringLiteral("Success"))
        << byOwner.fields.join(u'|').toStdString();
    EXPECT_EQ(byOwner.records, asReceived(records));
    for (const ChangeFileBlob& blob : {picture, empty}) {
        const blob::BlobReply read = transfer(byOwner.query, byOwner.container, blob.name);
        EXPECT_TRUE(read.ok) << read.error.toStdString();
        EXPECT_EQ(read.body, blob.bytes);
    }
}

// A batch stored before the blobs stayed in blob storage keeps its blobs' bytes in the service's
// database: a download still hands them on.
TEST_P(SharedTransfersTest, ABatchStoredWithItsBlobsBytesIsStillHandedOn) {
    ASSERT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    const ChangeFileBlob picture{kestrin::stringWithUUID(), QByteArray("picture")};
    storeUpdateWithBlob(picture);
    {
        const std::unique_ptr<ServiceDatabase> database =
            openServiceDatabase(m_folder.filePath("tarvo-system.db"));
        const QByteArray held("the bytes an earlier service kept");
        ASSERT_TRUE(database
                        ->run("INSERT INTO tblSharedBatchBlob (ProductionUUID, BatchNumber, "
                              "BlobName, Bytes) SELECT ProductionUUID, BatchNumber, BlobName, ? "
                              "FROM tblSharedBatchStoredBlob",
                              {held})
                        .ok);
        ASSERT_TRUE(database->run("DELETE FROM tblSharedBatchStoredBlob").ok);
    }
    const Received byOwner = requestUpdates(m_owner, 1);
    ASSERT_EQ(byOwner.fields.value(0), QStringLiteral("Success"))
        << byOwner.fields.join(u'|').toStdString();
    const blob::BlobReply read = transfer(byOwner.query, byOwner.container, picture.name);
    EXPECT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(read.body, QByteArray("the bytes an earlier service kept"));
}

// A sender that writes over a stored batch's blob while its grant lasts does not get the changed
// blob handed on: the download fails instead.
TEST_P(SharedTransfersTest, ABlobChangedAfterItsBatchWasStoredIsNotHandedOn) {
    ASSERT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    const ChangeFileBlob picture{kestrin::stringWithUUID(), QByteArray("picture")};
    const auto [grant, container] = storeUpdateWithBlob(picture);
    ASSERT_TRUE(
        transfer(grant.value(1), container, picture.name, QByteArray("a larger picture")).ok);

    EXPECT_EQ(requestUpdates(m_owner, 1).fields.value(0), QStringLiteral("Failure"));
}

TEST_P(SharedTransfersTest, CallersWhoDoNotShareTheProductionAreRefused) {
    ASSERT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    ASSERT_EQ(sendUpdate(m_member, uploadFile({noteInsert(kestrin::stringWithUUID(), "member's")}))
                  .value(0),
              QStringLiteral("Success"));
    const qint64 stored = storedRows();
    // Requests without a password name their caller by the device secret alone.
    QString altered = m_member.deviceID;
    altered[0] = altered[0] == u'A' ? u'B' : u'A';
    for (const QString& device : {m_stranger.deviceID, altered, QString()}) {
        SCOPED_TRACE(device.toStdString());
        Account asDevice = m_member;
        asDevice.deviceID = device;
        EXPECT_EQ(
            sendUpdate(asDevice, uploadFile({noteInsert(kestrin::stringWithUUID(), "x")})).value(0),
            QStringLiteral("Failure"));
        EXPECT_EQ(waitingCount(m_member, 0, device).value(0), QStringLiteral("Failure"));
    }
    // Nor may a participant send batches in another account's participant's name.
    Account posing = m_owner;
    posing.participantUUID = m_member.participantUUID;
    EXPECT_EQ(sendUpdate(posing, uploadFile({noteInsert(kestrin::stringWithUUID(), "posing")})),
              (QStringList{"Failure", kErrorNotSharing, "You do not share this production."}));
    Account wrongPassword = m_member;
    wrongPassword.password = QStringLiteral("not-the-password");
    const std::pair<Account, const char*> callers[] = {{m_stranger, kErrorNotSharing},
                                                       {wrongPassword, kErrorLoginFailed}};
    for (const auto& [caller, code] : callers) {
        SCOPED_TRACE(code);
        const QStringList refused{QStringLiteral("Failure"), QLatin1String(code)};
        // Each answered after the delay a failed log-in closes its login for.
        passTheLoginDelay();
        EXPECT_EQ(prepare(SoapOperationId::prepareToPublish, caller).first.mid(0, 2), refused);
        passTheLoginDelay();
        EXPECT_EQ(requestUpdates(caller, 0).fields.mid(0, 2), refused);
        passTheLoginDelay();
        EXPECT_EQ(projectFile(caller, kestrin::stringWithUUID()).mid(0, 2), refused);
    }
    EXPECT_EQ(storedRows(), stored);
}

TEST_P(SharedTransfersTest, TheLogsHoldNoSignatureKeyPasswordOrDeviceSecret) {
    test::LogCapture log;
    ASSERT_EQ(publish(m_owner, m_fileBytes).value(0), QStringLiteral("Success"));
    const ChangeFileBlob picture{kestrin::stringWithUUID(), QByteArray("picture")};
    const QByteArray withBlob =
        uploadFile({attachmentFile(kestrin::stringWithUUID(), picture.name)});
    ASSERT_EQ(sendUpdate(m_member, withBlob, {picture}).value(0), QStringLiteral("Success"));
    // Refusals log their storage errors too.
    EXPECT_EQ(sendUpdate(m_member, withBlob).value(0), QStringLiteral("Failure"));
    const Received received = requestUpdates(m_owner, 1);
    ASSERT_EQ(received.fields.value(0), QStringLiteral("Success"));
    EXPECT_EQ(doneDownloading(received.container, m_owner.deviceID), QStringList{"Success"});
    EXPECT_EQ(doneDownloading(received.container, m_owner.deviceID).value(0),
              QStringLiteral("Failure"));

    const QString signature = QUrlQuery(*blob::accessQueryFromReply(received.query))
                                  .queryItemValue("sig", QUrl::FullyEncoded);
    ASSERT_FALSE(signature.isEmpty());
    for (const QString& secret :
         {QStringLiteral("sig="), signature, QString::fromLatin1(m_settings.accountKey),
          m_owner.password, m_member.password, m_owner.deviceID, m_member.deviceID}) {
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
    }
}

// In-process, the service answers on the window's thread: a request that the thread's events start
// while the service's blobs travel is answered after the answer under way, never inside it, where
// it would meet the service's lock held by its own thread.
TEST_P(SharedTransfersTest, ARequestStartedWhileTheServicesBlobsTravelWaitsItsTurn) {
    ASSERT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    ASSERT_EQ(sendUpdate(m_member, uploadFile({noteInsert(kestrin::stringWithUUID(), "waits")})),
              (QStringList{"Success", "2"}));
    QStringList started;
    QTimer::singleShot(0, [&] { started = waitingCount(m_owner, 1, m_owner.deviceID); });
    const QString container = kestrin::stringWithUUID();
    const QStringList file = projectFile(m_member, container);
    EXPECT_EQ(file.value(0), QStringLiteral("Success"));
    EXPECT_TRUE(started.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(started, (QStringList{"Success", "1"}));
}

// A copy an earlier version kept in the server's own folder is served once from blob storage,
// whichever server is asked next, and the file on disk is no longer needed.
TEST_P(SharedTransfersTest, ACopyKeptOnDiskBeforeMovesIntoBlobStorage) {
    const QString kept = m_folder.filePath(QStringLiteral("kept copy.tarvo"));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(m_fileBytes);
    }
    {
        const std::unique_ptr<ServiceDatabase> database =
            openServiceDatabase(m_folder.filePath("tarvo-system.db"));
        ASSERT_TRUE(database
                        ->run("CREATE TABLE tblSharedCopy (ProductionUUID TEXT PRIMARY KEY NOT "
                              "NULL, FilePath TEXT NOT NULL, ContainerName TEXT NOT NULL, "
                              "BatchNumber BIGINT NOT NULL, KeptUTC TEXT NOT NULL)")
                        .ok);
        ASSERT_TRUE(database
                        ->run("INSERT INTO tblSharedCopy VALUES (?, ?, ?, 1, '2026-01-01')",
                              {m_production.toLower(), kept, kestrin::stringWithUUID()})
                        .ok);
    }
    const QString container = kestrin::stringWithUUID();
    const QStringList file = projectFile(m_member, container);
    ASSERT_EQ(file.size(), 4) << file.join(u'|').toStdString();
    EXPECT_EQ(transfer(file[1], container, file[2]).body, m_fileBytes);
    ASSERT_TRUE(QFile::remove(kept));
    passTheLoginDelay();
    const QString again = kestrin::stringWithUUID();
    const QStringList second = projectFile(m_member, again);
    ASSERT_EQ(second.size(), 4) << second.join(u'|').toStdString();
    EXPECT_EQ(transfer(second[1], again, second[2]).body, m_fileBytes);
}

TEST_P(SharedTransfersTest, AReadQueryReadsTheCopyAndCannotWrite) {
    const QString early = kestrin::stringWithUUID();
    EXPECT_EQ(projectFile(m_member, early), (QStringList{"Success", kNothingToFetch}));
    EXPECT_EQ(doneDownloading(early, m_member.deviceID), QStringList{"Success"});

    ASSERT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    const QString container = kestrin::stringWithUUID();
    const QStringList file = projectFile(m_member, container);
    ASSERT_EQ(file.size(), 4) << file.join(u'|').toStdString();
    EXPECT_EQ(file[3], QStringLiteral("1"));
    const std::optional<QString> query = blob::accessQueryFromReply(file[1]);
    ASSERT_TRUE(query);
    EXPECT_EQ(QUrlQuery(*query).queryItemValue("sp"), QStringLiteral("r"));
    // It lasts the configured minutes.
    const QDateTime expiry = QDateTime::fromString(
        QUrlQuery(*query).queryItemValue("se", QUrl::FullyDecoded), Qt::ISODate);
    const QDateTime expected =
        QDateTime::currentDateTimeUtc().addSecs(qint64(m_settings.grantMinutes) * 60);
    EXPECT_LE(std::abs(expiry.secsTo(expected)), 60) << expiry.toString().toStdString();
    const blob::BlobReply read = transfer(file[1], container, file[2]);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.body, m_fileBytes);
    EXPECT_EQ(transfer(file[1], container, file[2], QByteArray("overwritten")).httpStatus, 403);
    EXPECT_EQ(
        transfer(file[1], container, kestrin::stringWithUUID(), QByteArray("added")).httpStatus,
        403);
    EXPECT_EQ(transfer(file[1], container, file[2]).body, m_fileBytes);

    // An upload's query writes and does not read.
    const auto [grant, upload] = prepare(SoapOperationId::prepareToSendUpdate, m_member);
    ASSERT_EQ(grant.value(0), QStringLiteral("Success"));
    EXPECT_EQ(QUrlQuery(*blob::accessQueryFromReply(grant.value(1))).queryItemValue("sp"),
              QStringLiteral("cw"));
    EXPECT_TRUE(transfer(grant.value(1), upload, "written", QByteArray("bytes")).ok);
    EXPECT_EQ(transfer(grant.value(1), upload, "written").httpStatus, 403);
}

TEST_P(SharedTransfersTest, DoneDownloadingDeletesOnlyTheCallersOwnContainer) {
    ASSERT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    const QString container = kestrin::stringWithUUID();
    const QStringList file = projectFile(m_member, container);
    ASSERT_EQ(file.value(0), QStringLiteral("Success"));

    for (const QString& device : {m_owner.deviceID, m_stranger.deviceID, QString()}) {
        EXPECT_EQ(doneDownloading(container, device).value(0), QStringLiteral("Failure"));
        EXPECT_TRUE(transfer(file[1], container, file[2]).ok);
    }
    EXPECT_EQ(doneDownloading(kestrin::stringWithUUID(), m_member.deviceID).value(0),
              QStringLiteral("Failure"));
    // An upload's container is not the caller's to delete this way.
    const auto [grant, upload] = prepare(SoapOperationId::prepareToSendUpdate, m_member);
    EXPECT_EQ(doneDownloading(upload, m_member.deviceID).value(0), QStringLiteral("Failure"));

    EXPECT_EQ(doneDownloading(container, m_member.deviceID), QStringList{"Success"});
    EXPECT_EQ(transfer(file[1], container, file[2]).httpStatus, 404);
    EXPECT_EQ(doneDownloading(container, m_member.deviceID).value(0), QStringLiteral("Failure"));
}

// A download's container whose closing request never comes, and an upload's whose parse never
// comes (a publish that failed or was cancelled), are deleted by the service's sweep, which no
// request runs, once no transfer begun under its grant can still run; one still in use stays, and
// so does the container that holds a stored batch's blobs.
TEST_P(SharedTransfersTest, AContainerNeverClosedOrParsedIsSweptOnceItsGrantHasLongEnded) {
    ASSERT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    QDateTime now = QDateTime::currentDateTimeUtc();
    m_service->setClock([&now] { return now; });
    const qint64 grant = qint64(m_settings.grantMinutes) * 60;
    const QString forgotten = kestrin::stringWithUUID();
    const QStringList forgottenFile = projectFile(m_member, forgotten);
    ASSERT_EQ(forgottenFile.size(), 4) << forgottenFile.join(u'|').toStdString();
    // Uploads never parsed: a first publish's, an update's and a new copy's, each with its file.
    QStringList abandoned;
    for (const auto& [step, caller] :
         {std::pair{SoapOperationId::prepareToPublish, m_owner},
          std::pair{SoapOperationId::prepareToSendUpdate, m_member},
          std::pair{SoapOperationId::prepareToUploadNewCopyOfFile, m_owner}}) {
        const auto [uploadGrant, upload] = prepare(step, caller);
        ASSERT_EQ(uploadGrant.value(0), QStringLiteral("Success"));
        ASSERT_TRUE(
            transfer(uploadGrant.value(1), upload, kestrin::stringWithUUID(), QByteArray("bytes"))
                .ok);
        abandoned.append(upload);
    }
    const ChangeFileBlob picture{kestrin::stringWithUUID(), QByteArray("picture")};
    const QString storedBlobs = storeUpdateWithBlob(picture).second;
    const BlobStoreAccess storage(m_settings);

    // Its grant has just ended: a transfer begun before the end may still run.
    now = now.addSecs(grant + 60);
    const QString recent = kestrin::stringWithUUID();
    const QStringList recentFile = projectFile(m_owner, recent);
    ASSERT_EQ(recentFile.size(), 4) << recentFile.join(u'|').toStdString();
    const auto [recentGrant, recentUpload] =
        prepare(SoapOperationId::prepareToSendUpdate, m_member);
    ASSERT_EQ(recentGrant.value(0), QStringLiteral("Success"));
    EXPECT_TRUE(transfer(forgottenFile[1], forgotten, forgottenFile[2]).ok);
    for (const QString& upload : abandoned) {
        EXPECT_TRUE(storage.blobSizes(upload)) << upload.toStdString();
    }

    now = now.addSecs(grant);
    // A hand-out sweeps nothing: the sweep runs apart from every request.
    ASSERT_EQ(prepare(SoapOperationId::prepareToSendUpdate, m_owner).first.value(0),
              QStringLiteral("Success"));
    for (const QString& upload : abandoned) {
        EXPECT_TRUE(storage.blobSizes(upload)) << upload.toStdString();
    }
    EXPECT_EQ(m_service->sweepUnclosedContainers(), int(abandoned.size()) + 1);
    EXPECT_EQ(transfer(forgottenFile[1], forgotten, forgottenFile[2]).httpStatus, 404);
    EXPECT_EQ(doneDownloading(forgotten, m_member.deviceID).value(0), QStringLiteral("Failure"));
    for (const QString& upload : abandoned) {
        EXPECT_FALSE(storage.blobSizes(upload)) << upload.toStdString();
    }
    // A download and an upload within their grant's time, and the stored batch's blobs, are left.
    const blob::BlobReply read = transfer(recentFile[1], recent, recentFile[2]);
    EXPECT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(read.body, m_fileBytes);
    EXPECT_TRUE(
        transfer(recentGrant.value(1), recentUpload, kestrin::stringWithUUID(), QByteArray("bytes"))
            .ok);
    EXPECT_TRUE(storage.blobSizes(storedBlobs));
    EXPECT_EQ(doneDownloading(recent, m_owner.deviceID), QStringList{"Success"});
    const Received byOwner = requestUpdates(m_owner, 1);
    ASSERT_EQ(byOwner.fields.value(0), QStringLiteral("Success"))
        << byOwner.fields.join(u'|').toStdString();
    EXPECT_EQ(transfer(byOwner.query, byOwner.container, picture.name).body, picture.bytes);
}

TEST_P(SharedTransfersTest, ANewCopyReplacesThePublishedOneForLaterDownloads) {
    ASSERT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    ASSERT_EQ(
        sendUpdate(m_member, uploadFile({noteInsert(kestrin::stringWithUUID(), "caught up")})),
        (QStringList{"Success", "2"}));
    // The owner's copy, caught up to batch 2.
    test::ProductionFile newer;
    newer.execute("UPDATE tblProduction SET ProductionUUID=?, LastDataSharingBatchIDDownloaded=2",
                  {m_production});
    ASSERT_EQ(newer.close(), SQLITE_OK);
    const QByteArray newerBytes = fileBytes(newer.path());

    const auto [grant, container] = prepare(SoapOperationId::prepareToUploadNewCopyOfFile, m_owner);
    ASSERT_EQ(grant.value(0), QStringLiteral("Success"));
    const QString blob = kestrin::stringWithUUID();
    ASSERT_TRUE(transfer(grant.value(1), container, blob, newerBytes).ok);
    const RequestDictionary uploaded =
        withLogIn(m_owner, {{k(kestrin::TRSOAPProductionUUID), m_production},
                            {k(kestrin::TRSOAPContainerName), container},
                            {k(kestrin::TRSOAPBlobName), blob},
                            {k(kestrin::TRSOAPNumberOfFileParts), "1"}});
    EXPECT_EQ(call(SoapOperationId::newCopyOfFileUploaded, uploaded), QStringList{"Success"});
    // A confirmation whose reply was cut is sent again.
    EXPECT_EQ(call(SoapOperationId::newCopyOfFileUploaded, uploaded), QStringList{"Success"});

    const QString download = kestrin::stringWithUUID();
    const QStringList file = projectFile(m_member, download);
    ASSERT_EQ(file.value(0), QStringLiteral("Success"));
    EXPECT_EQ(transfer(file[1], download, file[2]).body, newerBytes);
}

// Only the owner sends the production's whole file: another participant's first publish or new
// copy, before the owner's first publish or after it, is refused with -60041 and stores nothing,
// whichever step the refusal comes at; the copy handed out stays the owner's.
TEST_P(SharedTransfersTest, OnlyTheOwnerStoresTheProductionsCopy) {
    test::ProductionFile stale;
    stale.execute("UPDATE tblProduction SET ProductionUUID=?", {m_production});
    ASSERT_EQ(stale.close(), SQLITE_OK);
    const QByteArray staleBytes = fileBytes(stale.path());
    const QStringList refused{"Failure", kErrorAlreadySharing};
    for (const SoapOperationId step :
         {SoapOperationId::prepareToPublish, SoapOperationId::prepareToUploadNewCopyOfFile}) {
        EXPECT_EQ(prepare(step, m_member).first.mid(0, 2), refused);
    }
    ASSERT_EQ(publish(m_owner, m_fileBytes), (QStringList{"Success", "1"}));
    const qint64 stored = storedRows();
    for (const SoapOperationId step :
         {SoapOperationId::prepareToPublish, SoapOperationId::prepareToUploadNewCopyOfFile}) {
        EXPECT_EQ(prepare(step, m_member).first.mid(0, 2), refused);
    }
    // A container the member was handed before the rule (its record made the member's here) is
    // refused at the parse, and released.
    const auto [grant, container] = prepare(SoapOperationId::prepareToPublish, m_owner);
    ASSERT_EQ(grant.value(0), QStringLiteral("Success"));
    const std::unique_ptr<ServiceDatabase> database =
        openServiceDatabase(m_folder.filePath("tarvo-system.db"));
    ASSERT_TRUE(database
                    ->run("UPDATE tblTransferContainer SET UserUUID = ? WHERE ContainerName = ?",
                          {m_member.userUUID.toLower(), container})
                    .ok);
    const QString blob = kestrin::stringWithUUID();
    ASSERT_TRUE(transfer(grant.value(1), container, blob, staleBytes).ok);
    EXPECT_EQ(call(SoapOperationId::parsePublishedFile,
                   {{k(kestrin::TRSOAPProductionUUID), m_production},
                    {k(kestrin::TRSOAPBatchUUID), kestrin::stringWithUUID()},
                    {k(kestrin::TRSOAPParticipantUUID), m_member.participantUUID},
                    {k(kestrin::TRSOAPContainerName), container},
                    {k(kestrin::TRSOAPBlobName), blob},
                    {k(kestrin::TRSOAPNumberOfFileParts), "1"}},
                   m_member.deviceID)
                  .mid(0, 2),
              refused);
    const ServiceResult left = database->run(
        "SELECT COUNT(*) FROM tblTransferContainer WHERE ContainerName = ?", {container});
    ASSERT_TRUE(left.ok && !left.rows.isEmpty());
    EXPECT_EQ(left.rows.front().integer(0), 0);
    EXPECT_EQ(storedRows(), stored);

    const QString download = kestrin::stringWithUUID();
    const QStringList file = projectFile(m_member, download);
    ASSERT_EQ(file.value(0), QStringLiteral("Success"));
    EXPECT_EQ(transfer(file[1], download, file[2]).body, m_fileBytes);
}

INSTANTIATE_TEST_SUITE_P(Backends, SharedTransfersTest,
                         ::testing::Values(ServiceDatabase::Kind::SQLite,
                                           ServiceDatabase::Kind::PostgreSQL),
                         test::backendName);

}  // namespace
}  // namespace tarvo::system::transfers_test
