// The write stamp of a connection's file.

#include "kestrin/core/file_write_stamp.h"

#include "kestrin/core/database_object.h"
#include "kestrin/core/value_queries.h"

#include <sqlite3.h>

namespace kestrin {

namespace {

const FinderText kDataVersion("PRAGMA data_version");

// The stamp of the connection's changes and file name around a data version already read.
FileWriteStamp stampWithDataVersion(sqlite3* database, std::optional<qint64> dataVersion) {
    FileWriteStamp stamp;
    stamp.database = database;
    stamp.dataVersion = dataVersion.value_or(0);
    stamp.read = dataVersion.has_value();
    stamp.changes = sqlite3_total_changes64(database);
    stamp.writing = sqlite3_txn_state(database, "main") == SQLITE_TXN_WRITE;
    const char* file = sqlite3_db_filename(database, "main");
    stamp.fileName = file ? file : "";
    return stamp;
}

}  // namespace

FileWriteStamp fileWriteStamp(sqlite3* database) {
    FileWriteStamp stamp;
    if (!database) {
        return stamp;
    }
    // The pragma reads the file, so another connection's commit since the last read counts too.
    std::optional<qint64> dataVersion;
    sqlite3_stmt* version = nullptr;
    if (sqlite3_prepare_v2(database, "PRAGMA data_version", -1, &version, nullptr) == SQLITE_OK &&
        sqlite3_step(version) == SQLITE_ROW) {
        dataVersion = sqlite3_column_int64(version, 0);
    }
    sqlite3_finalize(version);
    return stampWithDataVersion(database, dataVersion);
}

FileWriteStamp fileWriteStamp(DatabaseObject& owner) {
    sqlite3* database = owner.database();
    if (!database) {
        return FileWriteStamp();
    }
    // Outside a transaction a statement makes the pager check the file. Inside one only this
    // connection can change what it reads, and the pager checked the file when it began.
    if (sqlite3_get_autocommit(database) && !integerForQuery(owner, kDataVersion)) {
        return stampWithDataVersion(database, std::nullopt);
    }
    unsigned int pagerVersion = 0;
    const bool read = sqlite3_file_control(database, "main", SQLITE_FCNTL_DATA_VERSION,
                                           &pagerVersion) == SQLITE_OK;
    return stampWithDataVersion(database,
                                read ? std::optional<qint64>(pagerVersion) : std::nullopt);
}

}  // namespace kestrin
