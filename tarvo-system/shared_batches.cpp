// The next number is read inside the writing transaction, whose immediate begin holds the file's
// write lock, so two batches never share a number.

#include "tarvo-system/shared_batches.h"

#include <sqlite3.h>

#include <QDateTime>
#include <string>

#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

constexpr const char* kCreateBatchTables[] = {
    // A publish batch has no change file.
    "CREATE TABLE IF NOT EXISTS tblSharedBatch ("
    "ProductionUUID TEXT NOT NULL, BatchNumber INTEGER NOT NULL, BatchUUID TEXT NOT NULL UNIQUE, "
    "ParticipantUUID TEXT NOT NULL, UserUUID TEXT NOT NULL, ReceivedUTC TEXT NOT NULL, "
    "ChangeFile BLOB, PRIMARY KEY (ProductionUUID, BatchNumber))",
    "CREATE TABLE IF NOT EXISTS tblSharedBatchBlob ("
    "ProductionUUID TEXT NOT NULL, BatchNumber INTEGER NOT NULL, BlobName TEXT NOT NULL, "
    "Bytes BLOB NOT NULL, PRIMARY KEY (ProductionUUID, BatchNumber, BlobName))",
    "CREATE TABLE IF NOT EXISTS tblSharedCopy ("
    "ProductionUUID TEXT PRIMARY KEY NOT NULL, FilePath TEXT NOT NULL, "
    "ContainerName TEXT NOT NULL, BatchNumber INTEGER NOT NULL, KeptUTC TEXT NOT NULL)",
};

constexpr char kOthersUpdatesAfter[] =
    " FROM tblSharedBatch WHERE ProductionUUID = ? AND BatchNumber > ? AND UserUUID <> ? AND "
    "ChangeFile IS NOT NULL";
constexpr char kOwnUpdatesAfter[] =
    " FROM tblSharedBatch WHERE ProductionUUID = ? AND BatchNumber > ? AND UserUUID = ? AND "
    "ChangeFile IS NOT NULL";

QString receivedTimeText() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

void bindBytes(kestrin::Statement& statement, int parameter, const QByteArray& bytes) {
    sqlite3_bind_blob64(statement.handle(), parameter, bytes.constData(),
                        static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
}

}  // namespace

bool SharedBatches::createTables() {
    for (const char* sql : kCreateBatchTables) {
        if (kestrin::executeStatement(m_database, sql) != SQLITE_DONE) {
            qCWarning(lcTarvoSystem, "Error: %s",
                      qUtf8Printable(kestrin::sqliteMessage(m_database)));
            return false;
        }
    }
    return true;
}

std::optional<SharedBatches::Known> SharedBatches::known(const QString& batchUUID) {
    kestrin::Statement select(
        m_database, "SELECT ProductionUUID, BatchNumber FROM tblSharedBatch WHERE BatchUUID = ?");
    select.bindText(1, batchUUID.toLower());
    if (select.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return Known{select.columnText(0), select.columnInteger(1)};
}

qint64 SharedBatches::lastNumber(const QString& productionUUID) {
    kestrin::Statement select(
        m_database, "SELECT MAX(BatchNumber) FROM tblSharedBatch WHERE ProductionUUID = ?");
    select.bindText(1, productionUUID.toLower());
    return select.step() == SQLITE_ROW ? select.columnInteger(0) : 0;
}

std::optional<qint64> SharedBatches::insertBatch(const BatchSender& sender,
                                                 const QByteArray& changeFile) {
    const qint64 number = lastNumber(sender.productionUUID) + 1;
    kestrin::Statement insert(m_database,
                              "INSERT INTO tblSharedBatch (ProductionUUID, BatchNumber, BatchUUID, "
                              "ParticipantUUID, UserUUID, ReceivedUTC, ChangeFile) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert.bindText(1, sender.productionUUID.toLower());
    insert.bindInteger(2, number);
    insert.bindText(3, sender.batchUUID.toLower());
    insert.bindText(4, sender.participantUUID.toLower());
    insert.bindText(5, sender.userUUID.toLower());
    insert.bindText(6, receivedTimeText());
    if (changeFile.isNull()) {
        insert.bindNull(7);
    } else {
        bindBytes(insert, 7, changeFile);
    }
    if (insert.step() != SQLITE_DONE) {
        return std::nullopt;
    }
    return number;
}

std::optional<qint64> SharedBatches::addUpdate(const BatchSender& sender,
                                               const QByteArray& changeFile,
                                               const std::vector<kestrin::ChangeFileBlob>& blobs) {
    kestrin::Transaction transaction(m_database);
    if (!transaction.isOpen()) {
        return std::nullopt;
    }
    // An empty file is still an update's: its text is never null.
    const std::optional<qint64> number =
        insertBatch(sender, changeFile.isNull() ? QByteArray("") : changeFile);
    if (!number) {
        return std::nullopt;
    }
    kestrin::Statement insert(m_database,
                              "INSERT OR REPLACE INTO tblSharedBatchBlob (ProductionUUID, "
                              "BatchNumber, BlobName, Bytes) VALUES (?, ?, ?, ?)");
    for (const kestrin::ChangeFileBlob& blob : blobs) {
        insert.reset();
        insert.bindText(1, sender.productionUUID.toLower());
        insert.bindInteger(2, *number);
        insert.bindText(3, blob.name);
        bindBytes(insert, 4, blob.bytes.isNull() ? QByteArray("") : blob.bytes);
        if (insert.step() != SQLITE_DONE) {
            return std::nullopt;
        }
    }
    if (!transaction.commit()) {
        return std::nullopt;
    }
    return number;
}

bool SharedBatches::replaceCopy(const QString& productionUUID, const SharedCopy& copy,
                                QString* replaced) {
    if (const std::optional<SharedCopy> current = currentCopy(productionUUID);
        current && replaced) {
        *replaced = current->path;
    }
    kestrin::Statement keep(m_database,
                            "INSERT OR REPLACE INTO tblSharedCopy (ProductionUUID, FilePath, "
                            "ContainerName, BatchNumber, KeptUTC) VALUES (?, ?, ?, ?, ?)");
    keep.bindText(1, productionUUID.toLower());
    keep.bindText(2, copy.path);
    keep.bindText(3, copy.container);
    keep.bindInteger(4, copy.batchNumber);
    keep.bindText(5, receivedTimeText());
    return keep.step() == SQLITE_DONE;
}

std::optional<qint64> SharedBatches::addPublish(const BatchSender& sender, const SharedCopy& copy,
                                                QString* replaced) {
    kestrin::Transaction transaction(m_database);
    if (!transaction.isOpen()) {
        return std::nullopt;
    }
    const std::optional<qint64> number = insertBatch(sender, QByteArray());
    if (!number) {
        return std::nullopt;
    }
    SharedCopy published = copy;
    published.batchNumber = *number;
    if (!replaceCopy(sender.productionUUID, published, replaced) || !transaction.commit()) {
        return std::nullopt;
    }
    return number;
}

bool SharedBatches::keepCopy(const QString& productionUUID, const SharedCopy& copy,
                             QString* replaced) {
    kestrin::Transaction transaction(m_database);
    return transaction.isOpen() && replaceCopy(productionUUID, copy, replaced) &&
           transaction.commit();
}

std::optional<SharedCopy> SharedBatches::currentCopy(const QString& productionUUID) {
    kestrin::Statement select(
        m_database,
        "SELECT FilePath, ContainerName, BatchNumber FROM tblSharedCopy WHERE ProductionUUID = ?");
    select.bindText(1, productionUUID.toLower());
    if (select.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return SharedCopy{select.columnText(0), select.columnText(1), select.columnInteger(2)};
}

std::optional<std::vector<StoredBatch>> SharedBatches::updatesFor(const QString& productionUUID,
                                                                  qint64 afterNumber,
                                                                  const QString& userUUID) {
    return updatesAfter(kOthersUpdatesAfter, productionUUID, afterNumber, userUUID, true);
}

std::optional<std::vector<StoredBatch>> SharedBatches::ownUpdatesAfter(
    const QString& productionUUID, qint64 afterNumber, const QString& userUUID) {
    return updatesAfter(kOwnUpdatesAfter, productionUUID, afterNumber, userUUID, false);
}

std::optional<std::vector<StoredBatch>> SharedBatches::updatesAfter(const char* whose,
                                                                    const QString& productionUUID,
                                                                    qint64 afterNumber,
                                                                    const QString& userUUID,
                                                                    bool withBlobs) {
    kestrin::Statement select(m_database, std::string("SELECT BatchNumber, ChangeFile") + whose +
                                              " ORDER BY BatchNumber");
    select.bindText(1, productionUUID.toLower());
    select.bindInteger(2, afterNumber);
    select.bindText(3, userUUID.toLower());
    kestrin::Statement blobs(m_database,
                             "SELECT BlobName, Bytes FROM tblSharedBatchBlob WHERE "
                             "ProductionUUID = ? AND BatchNumber = ? ORDER BY BlobName");
    std::vector<StoredBatch> batches;
    int stepped = SQLITE_ROW;
    while ((stepped = select.step()) == SQLITE_ROW) {
        StoredBatch batch{select.columnInteger(0), select.columnBlob(1), {}};
        if (withBlobs) {
            blobs.reset();
            blobs.bindText(1, productionUUID.toLower());
            blobs.bindInteger(2, batch.number);
            while (blobs.step() == SQLITE_ROW) {
                batch.blobs.push_back({blobs.columnText(0), blobs.columnBlob(1)});
            }
        }
        batches.push_back(std::move(batch));
    }
    if (stepped != SQLITE_DONE) {
        return std::nullopt;
    }
    return batches;
}

std::optional<qint64> SharedBatches::countUpdatesFor(const QString& productionUUID,
                                                     qint64 afterNumber, const QString& userUUID) {
    kestrin::Statement select(m_database, std::string("SELECT COUNT(*)") + kOthersUpdatesAfter);
    select.bindText(1, productionUUID.toLower());
    select.bindInteger(2, afterNumber);
    select.bindText(3, userUUID.toLower());
    if (select.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return select.columnInteger(0);
}

}  // namespace tarvo::system
