#include "tarvo-system/master_data_answers.h"

#include <sqlite3.h>

#include <QStringList>

#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/sharing/change_file.h"
#include "kestrin/sharing/change_record_writer.h"
#include "kestrin/sharing/master_change_apply.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/system_service.h"
#include "tarvo-system/transfer_containers.h"

namespace tarvo::system {

namespace {

constexpr char kCreateBatches[] =
    "CREATE TABLE IF NOT EXISTS tblMasterDataBatch (BatchID INTEGER PRIMARY KEY AUTOINCREMENT, "
    "UserUUID TEXT NOT NULL, ChangeFile BLOB NOT NULL, QueuedUTC TEXT NOT NULL)";
constexpr char kCreateBlobs[] =
    "CREATE TABLE IF NOT EXISTS tblMasterDataBlob (BatchID INTEGER NOT NULL, BlobName TEXT NOT "
    "NULL, Bytes BLOB NOT NULL, PRIMARY KEY (BatchID, BlobName))";
// The download containers handed out, until the clean-out has seen them gone or removed them.
constexpr char kCreateDownloads[] =
    "CREATE TABLE IF NOT EXISTS tblMasterDataDownload (ContainerName TEXT PRIMARY KEY NOT NULL, "
    "ExpiresUTC TEXT NOT NULL)";

// The code of a request whose copy has nothing to fetch.
constexpr char kNothingToFetch[] = "-60063";

void bindBytes(kestrin::Statement& statement, int parameter, const QByteArray& bytes) {
    sqlite3_bind_blob64(statement.handle(), parameter, bytes.constData(),
                        static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
}

QString storageUnavailable() {
    return failureAnswer(kErrorServiceFailure, QStringLiteral("Blob storage is not available."));
}

QString notStored() {
    return failureAnswer(kErrorServiceFailure,
                         QStringLiteral("The master-data changes could not be read."));
}

// The user the request asks for, when it is the caller's own account; empty otherwise.
QString requestingUser(const MasterDataAnswers::Values& values, const QString& callerUserUUID) {
    const QString user = answerValue(values, kestrin::TRSOAPTarvoSystemUserUUID).toLower();
    return !user.isEmpty() && user.compare(callerUserUUID, Qt::CaseInsensitive) == 0 ? user
                                                                                     : QString();
}

std::optional<qint64> lastDownloaded(const MasterDataAnswers::Values& values) {
    bool ok = false;
    const qint64 last = answerValue(values, kestrin::TRSOAPLastDownloadedBatchID).toLongLong(&ok);
    return ok && last >= 0 ? std::optional<qint64>(last) : std::nullopt;
}

QString utcText(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODate);
}

// What waits for the user after a batch number, in batch order.
struct WaitingChanges {
    std::vector<kestrin::ChangeRecord> records;
    std::vector<kestrin::ChangeFileBlob> blobs;
    qint64 lastBatch = 0;
    bool ok = true;
};

WaitingChanges waitingChanges(sqlite3* database, const QString& user, qint64 after) {
    WaitingChanges waiting;
    kestrin::Statement batches(database,
                               "SELECT BatchID, ChangeFile FROM tblMasterDataBatch WHERE "
                               "UserUUID = ? AND BatchID > ? ORDER BY BatchID");
    batches.bindText(1, user);
    batches.bindInteger(2, after);
    kestrin::Statement blobs(database,
                             "SELECT BlobName, Bytes FROM tblMasterDataBlob WHERE BatchID = ?");
    int step = SQLITE_ROW;
    while ((step = batches.step()) == SQLITE_ROW) {
        const qint64 batch = batches.columnInteger(0);
        const kestrin::ParsedChangeFile file =
            kestrin::readChangeFile(kestrin::ChangeFileForm::MasterData, batches.columnBlob(1));
        if (!file.ok()) {
            waiting.ok = false;
            return waiting;
        }
        waiting.records.insert(waiting.records.end(), file.records.begin(), file.records.end());
        blobs.reset();
        blobs.bindInteger(1, batch);
        while (blobs.step() == SQLITE_ROW) {
            waiting.blobs.push_back({blobs.columnText(0), blobs.columnBlob(1)});
        }
        waiting.lastBatch = batch;
    }
    waiting.ok = step == SQLITE_DONE;
    return waiting;
}

}  // namespace

MasterDataAnswers::MasterDataAnswers(sqlite3* database) : m_database(database) {}

bool MasterDataAnswers::createTables() {
    for (const char* sql : {kCreateBatches, kCreateBlobs, kCreateDownloads}) {
        if (kestrin::executeStatement(m_database, sql) != SQLITE_DONE) {
            return false;
        }
    }
    return true;
}

std::optional<qint64> MasterDataAnswers::queueBatch(
    const QString& userUUID, const QByteArray& changeFile,
    const std::vector<kestrin::ChangeFileBlob>& blobs, QString* problem) {
    const kestrin::ParsedChangeFile file =
        kestrin::readChangeFile(kestrin::ChangeFileForm::MasterData, changeFile);
    QString reason = file.error;
    if (reason.isEmpty()) {
        reason = kestrin::masterChangeRecordsRefusal(file.records);
    }
    if (reason.isEmpty()) {
        reason = kestrin::changeBlobsRefusal(file, kestrin::changeBlobsByName(blobs));
    }
    if (reason.isEmpty() && (userUUID.isEmpty() || file.records.empty())) {
        reason = QStringLiteral("A batch needs an account and at least one record.");
    }
    if (reason.isEmpty() && !createTables()) {
        reason = QStringLiteral("The service's file could not be written.");
    }
    if (!reason.isEmpty()) {
        if (problem) {
            *problem = reason;
        }
        return std::nullopt;
    }
    kestrin::Transaction transaction(m_database);
    kestrin::Statement insert(m_database,
                              "INSERT INTO tblMasterDataBatch (UserUUID, ChangeFile, QueuedUTC) "
                              "VALUES (?, ?, ?)");
    insert.bindText(1, userUUID.toLower());
    bindBytes(insert, 2, changeFile);
    insert.bindText(3, utcText(QDateTime::currentDateTimeUtc()));
    bool written = insert.step() == SQLITE_DONE;
    const qint64 batch = sqlite3_last_insert_rowid(m_database);
    kestrin::Statement insertBlob(
        m_database, "INSERT INTO tblMasterDataBlob (BatchID, BlobName, Bytes) VALUES (?, ?, ?)");
    for (const QString& name : file.blobNames()) {
        for (const kestrin::ChangeFileBlob& blob : blobs) {
            if (written && blob.name == name) {
                insertBlob.reset();
                insertBlob.bindInteger(1, batch);
                insertBlob.bindText(2, name);
                bindBytes(insertBlob, 3, blob.bytes);
                written = insertBlob.step() == SQLITE_DONE;
                break;
            }
        }
    }
    if (!written || !transaction.commit()) {
        if (problem) {
            *problem = QStringLiteral("The service's file could not be written.");
        }
        return std::nullopt;
    }
    return batch;
}

QString MasterDataAnswers::check(const Values& values, const QString& callerUserUUID) {
    const QString user = requestingUser(values, callerUserUUID);
    const std::optional<qint64> last = lastDownloaded(values);
    if (user.isEmpty()) {
        return failureAnswer(kErrorUnknownDevice, QStringLiteral("This device is not logged in."));
    }
    if (!last) {
        return failureAnswer(kErrorInvalidValue, QStringLiteral("The batch number is malformed."));
    }
    if (!createTables()) {
        return notStored();
    }
    kestrin::Statement count(m_database,
                             "SELECT COUNT(*) FROM tblMasterDataBatch WHERE UserUUID = ? AND "
                             "BatchID > ?");
    count.bindText(1, user);
    count.bindInteger(2, *last);
    if (count.step() != SQLITE_ROW) {
        return notStored();
    }
    return QStringLiteral("Success|%1").arg(count.columnInteger(0));
}

QString MasterDataAnswers::request(const Values& values, const QString& callerUserUUID,
                                   const std::optional<BlobStoreSettings>& storage) {
    const QString user = requestingUser(values, callerUserUUID);
    const std::optional<qint64> last = lastDownloaded(values);
    const QString container = answerValue(values, kestrin::TRSOAPContainerName);
    const std::optional<QString> fileName =
        transferName(answerValue(values, kestrin::TRSOAPBlobName));
    if (user.isEmpty()) {
        return failureAnswer(kErrorUnknownDevice, QStringLiteral("This device is not logged in."));
    }
    if (!last || !fileName) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("The request names no batch or file."));
    }
    if (!createTables()) {
        return notStored();
    }
    const WaitingChanges waiting = waitingChanges(m_database, user, *last);
    if (!waiting.ok) {
        return notStored();
    }
    if (waiting.records.empty()) {
        return QStringLiteral("Success|%1|0|%2").arg(QLatin1String(kNothingToFetch)).arg(*last);
    }
    if (!storage || !storage->isComplete() || !storage->endpointAllowed()) {
        return storageUnavailable();
    }
    const kestrin::WrittenChangeFile file =
        kestrin::writeChangeFile(kestrin::ChangeFileForm::MasterData, waiting.records);
    if (!file.ok()) {
        return failureAnswer(kErrorServiceFailure, file.error);
    }
    // A download of no production: the closing request of its account deletes it.
    TransferContainers containers(m_database, BlobStoreAccess(*storage), storage->grantMinutes,
                                  QDateTime::currentDateTimeUtc());
    if (!containers.createTable()) {
        return notStored();
    }
    if (const std::optional<QString> refusal =
            containers.handOut(container, QString(), user, TransferStep::Download)) {
        return *refusal;
    }
    const QString name = container.toLower();
    kestrin::Statement download(
        m_database, "INSERT INTO tblMasterDataDownload (ContainerName, ExpiresUTC) VALUES (?, ?)");
    download.bindText(1, name);
    download.bindText(
        2, utcText(QDateTime::currentDateTimeUtc().addSecs(qint64(storage->grantMinutes) * 60)));
    bool written =
        download.step() == SQLITE_DONE && containers.storage().putBlob(name, *fileName, file.bytes);
    for (const kestrin::ChangeFileBlob& blob : waiting.blobs) {
        written = written && containers.storage().putBlob(name, blob.name, blob.bytes);
    }
    if (!written) {
        containers.release(name);
        return storageUnavailable();
    }
    return QStringList{QStringLiteral("Success"),
                       containers.accessAddress(name, TransferStep::Download, *fileName),
                       QString::number(waiting.records.size()), QString::number(waiting.lastBatch)}
        .join(u'|');
}

QString MasterDataAnswers::cleanOut(const std::optional<BlobStoreSettings>& storage,
                                    const QDateTime& now) {
    if (!storage || !storage->isComplete() || !storage->endpointAllowed()) {
        return storageUnavailable();
    }
    TransferContainers containers(m_database, BlobStoreAccess(*storage), storage->grantMinutes,
                                  now);
    if (!createTables() || !containers.createTable()) {
        return notStored();
    }
    kestrin::Statement expired(
        m_database, "SELECT ContainerName FROM tblMasterDataDownload WHERE ExpiresUTC < ?");
    expired.bindText(1, utcText(now));
    QStringList names;
    while (expired.step() == SQLITE_ROW) {
        names << expired.columnText(0);
    }
    kestrin::Statement forget(m_database,
                              "DELETE FROM tblMasterDataDownload WHERE ContainerName = ?");
    qint64 cleaned = 0;
    for (const QString& name : names) {
        // One its account closed is gone already; one that storage keeps is tried again later.
        if (containers.handed(name)) {
            if (!containers.release(name)) {
                continue;
            }
            ++cleaned;
        }
        forget.reset();
        forget.bindText(1, name);
        forget.step();
    }
    return QStringLiteral("Success|%1").arg(cleaned);
}

}  // namespace tarvo::system
