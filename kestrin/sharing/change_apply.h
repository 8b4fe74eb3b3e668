// Applying a received server change file to a production file: the receiving side of data
// sharing. The whole file is checked first (change_validation.h); only then are its records and
// the batch number that it brings the copy up to written, in one unit of work, so a file is
// applied whole or not at all. The records are written by SQL alone: they enter no change log and
// are never sent back. A new script revision among them has the links of its episode's previous
// revision carried over in the same unit (script_relink.h).
//
// Runs on a connection of its own, opened on the calling thread (a worker's), never on the open
// document's. It announces nothing: the caller posts what changed once it returns, and reopens
// the production so that every view reads the new rows.

#pragma once

#include "kestrin/sharing/change_file.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace kestrin {

struct ChangeApplyResult {
    QString error;              // not empty: nothing was changed; a message for the user
    qint64 recordsApplied = 0;  // records that changed a row (an insert of a row already there
                                // or an update of a row not there changes none)
    QStringList changedTables;  // the tables written, each once, in file order
    bool scriptRevisionArrived = false;  // a new script revision was inserted

    bool ok() const { return error.isEmpty(); }
};

// Applies the parsed file to the production file at the path and records `batchNumber` as its
// last downloaded batch. `blobs` holds the fetched blob of every name the file's blob updates
// carry (ParsedChangeFile::blobNames); an empty blob is stored as none. `processing` hears, on
// the calling thread, the number (from 1) of each record before it is written.
ChangeApplyResult applyChangeFile(const QString& productionPath, const ParsedChangeFile& file,
                                  qint64 batchNumber, const std::vector<ChangeFileBlob>& blobs = {},
                                  const std::function<void(qint64 number)>& processing = {});

}  // namespace kestrin
