/*
 * Keeps numbered batches of changes per account and delivers those a client lacks as one merged
 * file. Queueing checks a change file and stores it with its blobs in one transaction. A client
 * sends the last batch number it has; the check only counts later batches, while the request reads
 * them, writes one new file and uploads it to a container recorded in the download table. The
 * clean-out works from that table. Delivery deletes no batch, so the client's number alone decides
 * what it gets, and repeating a request with the same number covers the same batches again.
 */
#include "tarvo-system/master_data_answers.h"

#include <QStringList>

#include "kestrin/online/soap_keys.h"
#include "kestrin/sharing/change_file.h"
#include "kestrin/sharing/change_record_writer.h"
#include "kestrin/sharing/master_change_apply.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/system_service.h"
#include "tarvo-system/transfer_containers.h"

namespace tarvo::system {

namespace {

QList<QByteArray> masterDataTables(ServiceDatabase::Kind kind) {
    // The statements may run again on an existing database, but IF NOT EXISTS leaves a table that
    // is already there as it is: a column added here does not reach it.
    const QByteArray bytes = bytesColumnType(kind);
    return {
        "CREATE TABLE IF NOT EXISTS tblMasterDataBatch (BatchID " +
            QByteArray(numberedKeyColumn(kind)) + ", UserUUID TEXT NOT NULL, ChangeFile " + bytes +
            " NOT NULL, QueuedUTC TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS tblMasterDataBlob (BatchID BIGINT NOT NULL, BlobName TEXT NOT "
        "NULL, Bytes " +
            bytes + " NOT NULL, PRIMARY KEY (BatchID, BlobName))",
        // The download containers handed out, until the clean-out has seen them gone or removed
        // them.
        "CREATE TABLE IF NOT EXISTS tblMasterDataDownload (ContainerName TEXT PRIMARY KEY NOT "
        "NULL, ExpiresUTC TEXT NOT NULL)",
    };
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
    // Lower case matches the form in which queueBatch stores the account, since the queries
    // compare it with a plain equals sign. A missing user and someone else's both give an empty
    // result, so callers answer the two alike.
    const QString user = answerValue(values, kestrin::TRSOAPTarvoSystemUserUUID).toLower();
    return !user.isEmpty() && user.compare(callerUserUUID, Qt::CaseInsensitive) == 0 ? user
                                                                                     : QString();
}

std::optional<qint64> lastDownloaded(const MasterDataAnswers::Values& values) {
    // Zero is accepted; an empty value, "abc" and "-1" all give nothing, which callers report as
    // malformed instead of treating it as a start from the beginning.
    bool ok = false;
    const qint64 last = answerValue(values, kestrin::TRSOAPLastDownloadedBatchID).toLongLong(&ok);
    return ok && last >= 0 ? std::optional<qint64>(last) : std::nullopt;
}

QString utcText(const QDateTime& time) {
    // UTC text of one fixed layout, such as 2024-03-05T14:07:09Z, sorts as text in time order; the
    // clean-out's comparison of ExpiresUTC relies on this.
    return time.toUTC().toString(Qt::ISODate);
}

// What waits for the user after a batch number, in batch order.
struct WaitingChanges {
    std::vector<kestrin::ChangeRecord> records;
    std::vector<kestrin::ChangeFileBlob> blobs;
    qint64 lastBatch = 0;
    // When false, the lists may hold only part of what waits and must not be delivered.
    bool ok = true;
};

WaitingChanges waitingChanges(ServiceDatabase& database, const QString& user, qint64 after) {
    WaitingChanges waiting;
    const ServiceResult batches = database.run(
        "SELECT BatchID, ChangeFile FROM tblMasterDataBatch WHERE UserUUID = ? AND BatchID > ? "
        "ORDER BY BatchID",
        {user, after});
    waiting.ok = batches.ok;
    for (const ServiceRow& row : batches.rows) {
        const qint64 batch = row.integer(0);
        const kestrin::ParsedChangeFile file =
            kestrin::readChangeFile(kestrin::ChangeFileForm::MasterData, row.bytes(1));
        const ServiceResult blobs = database.run(
            "SELECT BlobName, Bytes FROM tblMasterDataBlob WHERE BatchID = ?", {batch});
        // One unreadable batch fails the whole collection. Skipping it would let lastBatch move
        // past it, and the client, asking from that number next time, would never receive it.
        if (!file.ok() || !blobs.ok) {
            waiting.ok = false;
            return waiting;
        }
        // Appending in batch order keeps a later change to the same record behind the earlier one.
        waiting.records.insert(waiting.records.end(), file.records.begin(), file.records.end());
        for (const ServiceRow& blob : blobs.rows) {
            waiting.blobs.push_back({blob.text(0), blob.bytes(1)});
        }
        waiting.lastBatch = batch;
    }
    return waiting;
}

}  // namespace

bool MasterDataAnswers::createTables(ServiceDatabase& database) {
    return runEach(database, masterDataTables(database.kind()));
}

std::optional<qint64> MasterDataAnswers::queueBatch(
    const QString& userUUID, const QByteArray& changeFile,
    const std::vector<kestrin::ChangeFileBlob>& blobs, QString* problem) {
    const kestrin::ParsedChangeFile file =
        kestrin::readChangeFile(kestrin::ChangeFileForm::MasterData, changeFile);
    // The checks run in turn and the first reason found stops the rest, so the record and blob
    // checks see only a file that was read without error. All of them come before the transaction,
    // so a refused file writes nothing.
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
    if (!reason.isEmpty()) {
        if (problem) {
            *problem = reason;
        }
        return std::nullopt;
    }
    // The batch row and its blobs are committed together: a batch visible without its blobs would
    // be delivered incomplete.
    ServiceTransaction transaction(m_database);
    std::optional<qint64> batch;
    if (transaction.isOpen()) {
        batch = m_database.insertNumbered(
            "INSERT INTO tblMasterDataBatch (UserUUID, ChangeFile, QueuedUTC) VALUES (?, ?, ?)",
            {userUUID.toLower(), changeFile, utcText(QDateTime::currentDateTimeUtc())}, "BatchID");
    }
    bool written = batch.has_value();
    // Only blobs the change file names are stored, and extra ones passed in are ignored. The break
    // takes the first of several with the same name, as a second insert would break the table's
    // key. After a failed insert the remaining rounds do nothing.
    for (const QString& name : file.blobNames()) {
        for (const kestrin::ChangeFileBlob& blob : blobs) {
            if (written && blob.name == name) {
                written = m_database
                              .run(
                                  "INSERT INTO tblMasterDataBlob (BatchID, BlobName, Bytes) "
                                  "VALUES (?, ?, ?)",
                                  {*batch, name, blob.bytes})
                              .ok;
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
    return *batch;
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
    // Counts rows without opening their files. With batches 3, 5 and 8 for the account and 3 as
    // the last one downloaded, the answer is "Success|2".
    const ServiceResult count =
        m_database.run("SELECT COUNT(*) FROM tblMasterDataBatch WHERE UserUUID = ? AND BatchID > ?",
                       {user, *last});
    if (!count.ok || count.rows.isEmpty()) {
        return notStored();
    }
    return QStringLiteral("Success|%1").arg(count.rows.front().integer(0));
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
    const WaitingChanges waiting = waitingChanges(m_database, user, *last);
    if (!waiting.ok) {
        return notStored();
    }
    // Answered before storage is looked at, so an up-to-date client gets a success even where no
    // storage is configured. Its own number goes back to it unchanged.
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
    if (const std::optional<QString> refusal =
            containers.handOut(container, QString(), user, TransferStep::Download)) {
        return *refusal;
    }
    const QString name = container.toLower();
    const QString expires =
        utcText(QDateTime::currentDateTimeUtc().addSecs(qint64(storage->grantMinutes) * 60));
    // The row is written before the first upload, so the clean-out can find the container even if
    // the upload breaks off. If the insert fails, nothing is uploaded.
    bool written =
        m_database
            .run("INSERT INTO tblMasterDataDownload (ContainerName, ExpiresUTC) VALUES (?, ?)",
                 {name, expires})
            .ok &&
        containers.storage().putBlob(name, *fileName, file.bytes);
    for (const kestrin::ChangeFileBlob& blob : waiting.blobs) {
        written = written && containers.storage().putBlob(name, blob.name, blob.bytes);
    }
    if (!written) {
        // A store that gave no answer is not waited on again: its container is swept later.
        if (containers.storage().answered()) {
            containers.release(name);
        }
        return storageRefusal(containers.storage());
    }
    // The third field counts records, not batches. The fourth is the number the client sends next
    // time: with batches 5 and 8 included it is 8.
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
    const ServiceResult expired = m_database.run(
        "SELECT ContainerName FROM tblMasterDataDownload WHERE ExpiresUTC < ?", {utcText(now)});
    qint64 cleaned = 0;
    for (const ServiceRow& row : expired.rows) {
        const QString name = row.text(0);
        // One its account closed is gone already; one that storage keeps is tried again later.
        if (containers.handed(name)) {
            if (!containers.release(name)) {
                continue;
            }
            ++cleaned;
        }
        // The row goes last, once the container is gone, because it is what leads a later
        // clean-out to the container.
        m_database.run("DELETE FROM tblMasterDataDownload WHERE ContainerName = ?", {name});
    }
    // Counts only containers deleted in this run: of five expired rows, with two already closed
    // and one that storage kept, the answer is "Success|2" and four rows are removed.
    return QStringLiteral("Success|%1").arg(cleaned);
}

}  // namespace tarvo::system
