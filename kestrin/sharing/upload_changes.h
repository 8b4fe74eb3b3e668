// The unsent rows of a production's change log, read and rendered into the records of an upload
// change file with the blobs they send: the publishing side of data sharing. Reads only; the
// stamping of the rows once the service has parsed the file is the change log's.

#pragma once

#include "kestrin/core/change_log.h"
#include "kestrin/sharing/change_record.h"

#include <sqlite3.h>
#include <QString>
#include <vector>

namespace kestrin {

class DatabaseObject;

struct UploadChanges {
    std::vector<ChangeRecord> records;
    std::vector<ChangeFileBlob> blobs;  // one per blob update, under the name it carries
    // The rows these records stand for, skipped ones included (a row whose table, column or row
    // no longer exists has nothing to send): the rows to stamp once the file is parsed.
    std::vector<qint64> rowIDs;
    QString error;  // not empty: the file could not be read

    bool ok() const { return error.isEmpty(); }
};

// The records of the rows, with the current values of their rows in the production file.
UploadChanges uploadChangesForRows(DatabaseObject& production,
                                   const std::vector<ChangeLogRow>& rows);
// The same for every unsent row (unsentChangeLogRows), on a connection of its own to the production
// file at the path.
UploadChanges uploadChangesFromFile(const QString& productionPath);

}  // namespace kestrin
