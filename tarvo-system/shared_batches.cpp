// The next number is read inside the writing unit of work, which holds off every other writer of
// the batches, so two batches never share a number, whichever server process stores them.

#include "tarvo-system/shared_batches.h"

#include <QDateTime>
#include <string>

#include "tarvo-system/service_database.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

// The table insertBatch() holds against other writers. The statements spell the name out
// themselves, so a change here must be made there too.
constexpr char kBatchTable[] = "tblSharedBatch";

// The kind of database changes nothing here but the type of the byte columns. Batch numbers count
// within a production, and the primary key refuses the same number twice there; a BatchUUID is
// unique over all productions.
QList<QByteArray> batchTables(ServiceDatabase::Kind kind) {
    const QByteArray bytes = bytesColumnType(kind);
    return {
        // A publish batch has no change file.
        "CREATE TABLE IF NOT EXISTS tblSharedBatch ("
        "ProductionUUID TEXT NOT NULL, BatchNumber BIGINT NOT NULL, "
        "BatchUUID TEXT NOT NULL UNIQUE, ParticipantUUID TEXT NOT NULL, UserUUID TEXT NOT NULL, "
        "ReceivedUTC TEXT NOT NULL, ChangeFile " +
            bytes + ", PRIMARY KEY (ProductionUUID, BatchNumber))",
        // The blobs of batches stored before blobs stayed in blob storage: their bytes.
        "CREATE TABLE IF NOT EXISTS tblSharedBatchBlob ("
        "ProductionUUID TEXT NOT NULL, BatchNumber BIGINT NOT NULL, BlobName TEXT NOT NULL, "
        "Bytes " +
            bytes + " NOT NULL, PRIMARY KEY (ProductionUUID, BatchNumber, BlobName))",
        "CREATE TABLE IF NOT EXISTS tblSharedBatchStoredBlob ("
        "ProductionUUID TEXT NOT NULL, BatchNumber BIGINT NOT NULL, BlobName TEXT NOT NULL, "
        "ContainerName TEXT NOT NULL, ByteCount BIGINT NOT NULL, "
        "PRIMARY KEY (ProductionUUID, BatchNumber, BlobName))",
        "CREATE TABLE IF NOT EXISTS tblStoredCopy ("
        "ProductionUUID TEXT PRIMARY KEY NOT NULL, BlobName TEXT NOT NULL, "
        "ContainerName TEXT NOT NULL, BatchNumber BIGINT NOT NULL, KeptUTC TEXT NOT NULL)",
    };
}

// The tail of a query from FROM on, shared by the list and the count of others' updates so that
// both follow one condition. Its "?" take the production, the number and the user in that order.
// Publish batches have a NULL ChangeFile and so drop out.
constexpr char kOthersUpdatesAfter[] =
    " FROM tblSharedBatch WHERE ProductionUUID = ? AND BatchNumber > ? AND UserUUID <> ? AND "
    "ChangeFile IS NOT NULL";
// Keeps the same three "?" in the same order as the text above, because updatesAfter() binds one
// list of values to either.
constexpr char kOwnUpdatesAfter[] =
    " FROM tblSharedBatch WHERE ProductionUUID = ? AND BatchNumber > ? AND UserUUID = ? AND "
    "ChangeFile IS NOT NULL";

QString receivedTimeText() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

// Bytes as they are bound: never null, so that an empty file is still a value.
QVariant boundBytes(const QByteArray& bytes) {
    // QByteArray("") is empty but not null, unlike a default-made one. Bound as NULL, an empty
    // change file would make its update look like a publish batch, and the update queries would
    // skip it.
    return bytes.isNull() ? QByteArray("") : bytes;
}

}  // namespace

// Tables that exist are left as they are, so this may run at each start; a column added to
// batchTables() does not reach a table made earlier.
bool SharedBatches::createTables(ServiceDatabase& database) {
    return runEach(database, batchTables(database.kind()));
}

// UUIDs are put in lower case here and when stored, so the sender's spelling does not matter. A
// failed query gives nothing, just as an unknown batch does.
std::optional<SharedBatches::Known> SharedBatches::known(const QString& batchUUID) {
    const ServiceResult found =
        m_database.run("SELECT ProductionUUID, BatchNumber FROM tblSharedBatch WHERE BatchUUID = ?",
                       {batchUUID.toLower()});
    if (!found.ok || found.rows.isEmpty()) {
        return std::nullopt;
    }
    return Known{found.rows.front().text(0), found.rows.front().integer(1)};
}

// MAX over no rows is one row holding NULL, which integer() reads as 0, so a production's first
// batch gets number 1. A failed query gives 0 as well; if the production already has a batch 1,
// the primary key then refuses the insert.
qint64 SharedBatches::lastNumber(const QString& productionUUID) {
    const ServiceResult found =
        m_database.run("SELECT MAX(BatchNumber) FROM tblSharedBatch WHERE ProductionUUID = ?",
                       {productionUUID.toLower()});
    return found.ok && !found.rows.isEmpty() ? found.rows.front().integer(0) : 0;
}

// To be called inside an open ServiceTransaction, as addUpdate() and addPublish() do: the hold on
// the table must last from reading the last number until the commit. If the last number is 7, this
// batch gets 8; without the hold two writers could both read 7 and both try 8.
std::optional<qint64> SharedBatches::insertBatch(const BatchSender& sender,
                                                 const std::optional<QByteArray>& changeFile) {
    if (!m_database.holdWrites(kBatchTable)) {
        return std::nullopt;
    }
    const qint64 number = lastNumber(sender.productionUUID) + 1;
    // A NULL of no declared type, which a bytes column takes on either kind of database.
    const char* insert =
        changeFile ? "INSERT INTO tblSharedBatch (ProductionUUID, BatchNumber, BatchUUID, "
                     "ParticipantUUID, UserUUID, ReceivedUTC, ChangeFile) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)"
                   : "INSERT INTO tblSharedBatch (ProductionUUID, BatchNumber, BatchUUID, "
                     "ParticipantUUID, UserUUID, ReceivedUTC, ChangeFile) "
                     "VALUES (?, ?, ?, ?, ?, ?, NULL)";
    // Six values for the six "?" of the publish statement. The change file is appended as the
    // seventh only when the other statement was chosen, so list and statement stay in step.
    QList<QVariant> values{sender.productionUUID.toLower(), number,
                           sender.batchUUID.toLower(),      sender.participantUUID.toLower(),
                           sender.userUUID.toLower(),       receivedTimeText()};
    if (changeFile) {
        values.append(boundBytes(*changeFile));
    }
    if (!m_database.run(insert, values).ok) {
        return std::nullopt;
    }
    return number;
}

// Stores the batch and the rows naming its blobs in one unit of work. Each early return leaves the
// transaction uncommitted, so its destructor takes everything back and no batch stays with part of
// its blobs. Of a blob only name, container and size are written, not its bytes.
std::optional<qint64> SharedBatches::addUpdate(const BatchSender& sender,
                                               const QByteArray& changeFile,
                                               const std::vector<StoredBlob>& blobs) {
    ServiceTransaction transaction(m_database);
    if (!transaction.isOpen()) {
        return std::nullopt;
    }
    // An empty file is still an update's: its bytes are never null.
    const std::optional<qint64> number = insertBatch(sender, changeFile);
    if (!number) {
        return std::nullopt;
    }
    for (const StoredBlob& blob : blobs) {
        // A blob name listed twice for the batch keeps its first row, and the second counts as
        // stored instead of failing the whole update.
        const bool stored =
            m_database
                .run(
                    "INSERT INTO tblSharedBatchStoredBlob (ProductionUUID, BatchNumber, BlobName, "
                    "ContainerName, ByteCount) VALUES (?, ?, ?, ?, ?) ON CONFLICT "
                    "(ProductionUUID, BatchNumber, BlobName) DO NOTHING",
                    {sender.productionUUID.toLower(), *number, blob.name, blob.container,
                     blob.size})
                .ok;
        if (!stored) {
            return std::nullopt;
        }
    }
    // The number is given out only once the commit has succeeded; until then a rollback could free
    // it for another batch.
    if (!transaction.commit()) {
        return std::nullopt;
    }
    return number;
}

// Expects its caller to hold a transaction, since reading the old name and writing the new one are
// two statements. `replaced` may be null, and it is left untouched when the production had no
// copy.
bool SharedBatches::replaceCopy(const QString& productionUUID, const SharedCopy& copy,
                                QString* replaced) {
    // Read before the write below, which overwrites the name. `replaced` is filled even if that
    // write or the caller's commit then fails, so its value counts only when the whole call
    // succeeded.
    if (const std::optional<SharedCopy> current = currentCopy(productionUUID);
        current && replaced) {
        *replaced = current->blobName;
    }
    // The production is the table's key, so it has one current copy at most: the first is
    // inserted, and a later one overwrites the row in place. "excluded" is the row that was to be
    // inserted.
    return m_database
        .run(
            "INSERT INTO tblStoredCopy (ProductionUUID, BlobName, ContainerName, BatchNumber, "
            "KeptUTC) VALUES (?, ?, ?, ?, ?) ON CONFLICT (ProductionUUID) DO UPDATE SET "
            "BlobName = excluded.BlobName, ContainerName = excluded.ContainerName, "
            "BatchNumber = excluded.BatchNumber, KeptUTC = excluded.KeptUTC",
            {productionUUID.toLower(), copy.blobName, copy.container, copy.batchNumber,
             receivedTimeText()})
        .ok;
}

// Records a publish as a batch without a change file and makes its copy the production's current
// one, both or neither. It takes its number from the same sequence as the updates: after updates 1
// and 2 the publish is batch 3, and the copy is kept with number 3.
std::optional<qint64> SharedBatches::addPublish(const BatchSender& sender, const SharedCopy& copy,
                                                QString* replaced) {
    ServiceTransaction transaction(m_database);
    if (!transaction.isOpen()) {
        return std::nullopt;
    }
    const std::optional<qint64> number = insertBatch(sender, std::nullopt);
    if (!number) {
        return std::nullopt;
    }
    // The number the copy came with is replaced by the batch's own, which is known only after the
    // insert.
    SharedCopy published = copy;
    published.batchNumber = *number;
    if (!replaceCopy(sender.productionUUID, published, replaced) || !transaction.commit()) {
        return std::nullopt;
    }
    return number;
}

// Replaces the current copy without adding a batch, so the copy's batch number is stored as the
// caller gives it.
bool SharedBatches::keepCopy(const QString& productionUUID, const SharedCopy& copy,
                             QString* replaced) {
    ServiceTransaction transaction(m_database);
    return transaction.isOpen() && replaceCopy(productionUUID, copy, replaced) &&
           transaction.commit();
}

std::optional<SharedCopy> SharedBatches::currentCopy(const QString& productionUUID) {
    const ServiceResult found = m_database.run(
        "SELECT BlobName, ContainerName, BatchNumber FROM tblStoredCopy WHERE ProductionUUID = ?",
        {productionUUID.toLower()});
    if (!found.ok || found.rows.isEmpty()) {
        return std::nullopt;
    }
    const ServiceRow& row = found.rows.front();
    // Filled by position: the order of the columns in the SELECT must follow that of SharedCopy's
    // fields.
    return SharedCopy{row.text(0), row.text(1), row.integer(2)};
}

// The result has a file's path where currentCopy() gives a blob's name. In a database without the
// table the query fails, and that ends as nothing too.
std::optional<SharedCopy> SharedBatches::copyKeptOnDisk(const QString& productionUUID) {
    // Only a database of an earlier version has the table.
    const ServiceResult found = m_database.run(
        "SELECT FilePath, ContainerName, BatchNumber FROM tblSharedCopy WHERE ProductionUUID = ?",
        {productionUUID.toLower()});
    if (!found.ok || found.rows.isEmpty()) {
        return std::nullopt;
    }
    const ServiceRow& row = found.rows.front();
    return SharedCopy{row.text(0), row.text(1), row.integer(2)};
}

// `afterNumber` itself is not included: 5 gives the batches from 6 on. The user's own updates are
// left out by account, so those sent by the same user as another participant are missing too.
std::optional<std::vector<StoredBatch>> SharedBatches::updatesFor(const QString& productionUUID,
                                                                  qint64 afterNumber,
                                                                  const QString& userUUID) {
    return updatesAfter(kOthersUpdatesAfter, productionUUID, afterNumber, userUUID, true);
}

// Gives the change files alone: the blob tables are not asked, and `blobs` is empty in each batch.
std::optional<std::vector<StoredBatch>> SharedBatches::ownUpdatesAfter(
    const QString& productionUUID, qint64 afterNumber, const QString& userUUID) {
    return updatesAfter(kOwnUpdatesAfter, productionUUID, afterNumber, userUUID, false);
}

// `whose` becomes part of the SQL text, so it must be one of the two constants above and never a
// value from a request; the values are bound. The batches come in rising number. If one query
// fails the whole list is dropped, so the caller never gets a batch with its blobs missing
// unnoticed.
std::optional<std::vector<StoredBatch>> SharedBatches::updatesAfter(const char* whose,
                                                                    const QString& productionUUID,
                                                                    qint64 afterNumber,
                                                                    const QString& userUUID,
                                                                    bool withBlobs) {
    const ServiceResult found = m_database.run(
        std::string("SELECT BatchNumber, ChangeFile") + whose + " ORDER BY BatchNumber",
        {productionUUID.toLower(), afterNumber, userUUID.toLower()});
    if (!found.ok) {
        return std::nullopt;
    }
    std::vector<StoredBatch> batches;
    for (const ServiceRow& row : found.rows) {
        StoredBatch batch{row.integer(0), row.bytes(1), {}};
        if (withBlobs) {
            // Blobs that lie in blob storage: each comes with its container and size, and without
            // bytes.
            const ServiceResult blobs = m_database.run(
                "SELECT BlobName, ContainerName, ByteCount FROM tblSharedBatchStoredBlob WHERE "
                "ProductionUUID = ? AND BatchNumber = ? ORDER BY BlobName",
                {productionUUID.toLower(), batch.number});
            if (!blobs.ok) {
                return std::nullopt;
            }
            for (const ServiceRow& blob : blobs.rows) {
                batch.blobs.push_back({blob.text(0), blob.text(1), blob.integer(2), std::nullopt});
            }
            // Blobs whose bytes the database itself holds follow in the same list, with an empty
            // container name and the bytes in place. Their size is taken from the bytes read, as
            // the table has no column for it.
            const ServiceResult held = m_database.run(
                "SELECT BlobName, Bytes FROM tblSharedBatchBlob WHERE ProductionUUID = ? AND "
                "BatchNumber = ? ORDER BY BlobName",
                {productionUUID.toLower(), batch.number});
            if (!held.ok) {
                return std::nullopt;
            }
            for (const ServiceRow& blob : held.rows) {
                const QByteArray bytes = blob.bytes(1);
                batch.blobs.push_back({blob.text(0), QString(), bytes.size(), bytes});
            }
        }
        batches.push_back(std::move(batch));
    }
    return batches;
}

// Uses the same condition as updatesFor(), so over unchanged tables the count equals the length of
// that list, without reading the change files. Nothing means the query failed; 0 means there is no
// update to fetch.
std::optional<qint64> SharedBatches::countUpdatesFor(const QString& productionUUID,
                                                     qint64 afterNumber, const QString& userUUID) {
    const ServiceResult found =
        m_database.run(std::string("SELECT COUNT(*)") + kOthersUpdatesAfter,
                       {productionUUID.toLower(), afterNumber, userUUID.toLower()});
    if (!found.ok || found.rows.isEmpty()) {
        return std::nullopt;
    }
    return found.rows.front().integer(0);
}

}  // namespace tarvo::system
