// A shared production's batches as the service keeps them: one numbered sequence a production,
// begun by its first publish. An update batch holds the upload change file a participant sent
// (validated before it is stored) and the place of the blobs it names: they stay in blob storage,
// in the container they arrived in, each with the size it was checked at. The publish batch and
// every later copy of the production file set the production's current copy, a blob of the
// production's copies container in blob storage (copiesContainer), with the batch number a
// downloader of it continues from: no server keeps a production on its own disk. Every batch is
// known by the UUID its sender gave it, so a batch sent again is stored once. Tables
// tblSharedBatch, tblSharedBatchStoredBlob, tblSharedBatchBlob (the bytes of blobs of batches
// stored before, still handed on) and tblStoredCopy of the service's database (tblSharedCopy held
// the local paths of before); every value bound.

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "kestrin/sharing/change_record.h"

namespace tarvo::system {

class ServiceDatabase;

struct BatchSender {
    QString productionUUID;
    QString batchUUID;
    QString participantUUID;
    QString userUUID;
};

// A blob of an update batch, in the container of blob storage it arrived in; or, for a batch
// stored before the blobs stayed in storage, its bytes as the service's database holds them.
struct StoredBlob {
    QString name;
    QString container;
    qint64 size = 0;
    std::optional<QByteArray> heldBytes;
};

struct StoredBatch {
    qint64 number = 0;
    QByteArray changeFile;
    std::vector<StoredBlob> blobs;
};

struct SharedCopy {
    QString blobName;   // in the production's copies container
    QString container;  // the transfer's container it arrived in
    qint64 batchNumber = 0;
};

class SharedBatches {
public:
    explicit SharedBatches(ServiceDatabase& database) : m_database(database) {}

    // Its tables (made with the service's schema, service_schema.h).
    static bool createTables(ServiceDatabase& database);

    // The production and number a batch was stored under; nothing for a batch never stored.
    struct Known {
        QString productionUUID;
        qint64 number = 0;
    };
    std::optional<Known> known(const QString& batchUUID);

    // Stores the update batch under the production's next number, with the places of its blobs,
    // in one transaction; the number, or nothing when nothing was stored.
    std::optional<qint64> addUpdate(const BatchSender& sender, const QByteArray& changeFile,
                                    const std::vector<StoredBlob>& blobs);
    // Stores the first publish's batch under the production's next number and makes the copy its
    // current copy, caught up to that number, in one transaction. `replaced`
    // receives the blob name of the copy it replaces, if any.
    std::optional<qint64> addPublish(const BatchSender& sender, const SharedCopy& copy,
                                     QString* replaced);
    // Makes the file its current copy, caught up to the copy's batch number; `replaced` as above.
    bool keepCopy(const QString& productionUUID, const SharedCopy& copy, QString* replaced);
    std::optional<SharedCopy> currentCopy(const QString& productionUUID);
    // A copy an earlier version kept in a server's own folder (tblSharedCopy), with the path as
    // `blobName`; nothing when there is none.
    std::optional<SharedCopy> copyKeptOnDisk(const QString& productionUUID);

    // The update batches after `afterNumber` that another account than `userUUID` sent, in order
    // of number; nothing when they could not be read.
    std::optional<std::vector<StoredBatch>> updatesFor(const QString& productionUUID,
                                                       qint64 afterNumber, const QString& userUUID);
    // The update batches after `afterNumber` that `userUUID` sent itself, in order of number,
    // without their blobs; nothing when they could not be read.
    std::optional<std::vector<StoredBatch>> ownUpdatesAfter(const QString& productionUUID,
                                                            qint64 afterNumber,
                                                            const QString& userUUID);
    // How many such batches there are.
    std::optional<qint64> countUpdatesFor(const QString& productionUUID, qint64 afterNumber,
                                          const QString& userUUID);
    // The production's last batch number; 0 before its first publish.
    qint64 lastNumber(const QString& productionUUID);

private:
    std::optional<std::vector<StoredBatch>> updatesAfter(const char* whose,
                                                         const QString& productionUUID,
                                                         qint64 afterNumber,
                                                         const QString& userUUID, bool withBlobs);
    // An update's change file, or a publish's none.
    std::optional<qint64> insertBatch(const BatchSender& sender,
                                      const std::optional<QByteArray>& changeFile);
    bool replaceCopy(const QString& productionUUID, const SharedCopy& copy, QString* replaced);

    ServiceDatabase& m_database;
};

}  // namespace tarvo::system
