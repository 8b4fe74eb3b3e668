// The write stamp of a connection's file.

#include "kestrin/core/file_write_stamp.h"

#include <sqlite3.h>

namespace kestrin {

FileWriteStamp fileWriteStamp(sqlite3* database) {
    FileWriteStamp stamp;
    if (!database) {
        return stamp;
    }
    stamp.database = database;
    // The pragma reads the file, so another connection's commit since the last read counts too.
    sqlite3_stmt* version = nullptr;
    if (sqlite3_prepare_v2(database, "PRAGMA data_version", -1, &version, nullptr) == SQLITE_OK &&
        sqlite3_step(version) == SQLITE_ROW) {
        stamp.dataVersion = sqlite3_column_int64(version, 0);
        stamp.read = true;
    }
    sqlite3_finalize(version);
    stamp.changes = sqlite3_total_changes64(database);
    const char* file = sqlite3_db_filename(database, "main");
    stamp.fileName = file ? file : "";
    return stamp;
}

}  // namespace kestrin
