// The service's side of the master-data synchronisation: the master-data changes it holds for each
// account, in numbered batches, and its answers about them. A batch comes from outside the
// application (the server command that queues a master-data change file for an account); the
// check answers how many batches wait after the number the client has, the request writes one
// master-data change file of all of them, with their blobs, into a container of its own and hands
// out a read signature for it for minutes, and the clean-out removes what expired downloads left
// in storage. Works on the service's database, on the same thread; every value is bound.

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "kestrin/sharing/change_record.h"
#include "tarvo-system/blob_store_access.h"

namespace tarvo::system {

class ServiceDatabase;

class MasterDataAnswers {
public:
    using Values = QHash<QString, QString>;

    explicit MasterDataAnswers(ServiceDatabase& database) : m_database(database) {}

    // Queues the master-data change file for the account as its next batch, with the blobs its
    // blob updates name; the batch's number, or nothing with the reason in `problem` when the file
    // does not read, holds a record no master database takes, or lacks a blob.
    std::optional<qint64> queueBatch(const QString& userUUID, const QByteArray& changeFile,
                                     const std::vector<kestrin::ChangeFileBlob>& blobs,
                                     QString* problem);

    // Success|<number of batches after the request's last downloaded one>, for the request's user
    // when `callerUserUUID` (the account of the request's device) is that user.
    QString check(const Values& values, const QString& callerUserUUID);
    // Success|<file address>?<read query, parameters joined by "&amp;">|<records>|<last batch
    // included>, the file holding every waiting batch in order, written with their blobs into the
    // container the request names (handed out to the account as a download, which its closing
    // request deletes) under its blob name; Success|-60063|0|<the request's last batch> when none
    // waits. The container must be new and named by a UUID.
    QString request(const Values& values, const QString& callerUserUUID,
                    const std::optional<BlobStoreSettings>& storage);
    // Success|<containers deleted>: every master-data download container whose read signature
    // has expired by `now` and that its account did not close is deleted from storage.
    QString cleanOut(const std::optional<BlobStoreSettings>& storage, const QDateTime& now);

    // Its tables (made with the service's schema, service_schema.h).
    static bool createTables(ServiceDatabase& database);

private:
    ServiceDatabase& m_database;
};

}  // namespace tarvo::system
