// Applying a received master-data change file to the user's master preferences database. Each
// record is applied on its own: one that may not be applied (a table number with no master table,
// a column its table's record class lacks, a value not of its column's type, a blob outside the
// master attachments or one that did not arrive whole) or whose statement fails is skipped and
// changes nothing (told in the log's words, MasterChangeApplyResult::logged), and the apply goes
// on with the next; then the batch number the file brings
// the database to is stored, so the file is not fetched again. The records are written by SQL
// alone and enter no change log. The file's writes are kept together (one commit, each record
// inside a savepoint of its own), so a record skipped undoes only itself, and an apply cut short
// leaves the file as it was.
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
    // The log's line for each record skipped that the log tells of, in file order: "Error
    // <message>" for one whose statement did not prepare, or that was refused before any was made
    // of it; "Update error <message>" for a column's update whose step failed with SQLite's
    // generic error. A blob update skipped, and the other failed steps, are not told.
    QStringList logged;

    bool ok() const { return error.isEmpty(); }
};

// Why the records may not all be applied to a master database (the first that may not); empty
// when every one may. The service checks a batch whole before it queues it.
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
