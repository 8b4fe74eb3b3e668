// Applying a received master-data change file to the user's master preferences database. The
// whole file is checked first against the master tables of the catalogue (table numbers, only the
// columns of each table's record class, values of their types, blobs only for master attachments,
// sizes); only then are its records and the batch number it brings the database to written, in
// one unit of work, so a file is applied whole or not at all. The records are written by SQL
// alone and enter no change log.
//
// Runs on a connection of its own to the open master database's file, never on that database
// itself, whose caches the caller empties afterwards. The change is announced after commit, on the
// open database's SharingChanges (masterDataChangesApplied).

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/sharing/change_file.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace kestrin {

struct MasterChangeApplyResult {
    QString error;              // not empty: nothing was changed; a message for the user
    qint64 recordsApplied = 0;  // records that changed a row
    QStringList changedTables;  // the tables written, each once, in file order

    bool ok() const { return error.isEmpty(); }
};

// Why the records may not be applied to a master database; empty when every one may.
QString masterChangeRecordsRefusal(const std::vector<ChangeRecord>& records);

// Applies the parsed file to the file of the open master database and records `batchNumber` as
// the last master-data batch downloaded. `blobs` holds the fetched blob of every name the file's
// blob updates carry (ParsedChangeFile::blobNames); an empty blob is stored as none. `processing`
// hears the number (from 1) of each record as its turn comes.
MasterChangeApplyResult applyMasterChangeFile(
    MasterData& openMaster, const ParsedChangeFile& file, qint64 batchNumber,
    const std::vector<ChangeFileBlob>& blobs = {},
    const std::function<void(qint64 number)>& processing = {});

}  // namespace kestrin
