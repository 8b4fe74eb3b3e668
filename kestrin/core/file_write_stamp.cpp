// The write stamp of a connection's file, and the per-table counts of the connection's writes that
// stamps over named tables are taken from.

#include "kestrin/core/file_write_stamp.h"

#include "kestrin/core/database_object.h"
#include "kestrin/core/value_queries.h"

#include <sqlite3.h>
#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <string>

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

// The rows one connection wrote to each table since the counting began, as SQLite's update hook
// reports them (its argument; one counting per connection, freed when the connection closes).
// SQLite also counts its changes itself: those it counted and the hook did not report (a DELETE
// of a whole table, a table without rowid) are unplaced. The rows of a statement that failed are
// reported but not counted, so they lower the unplaced changes: one whole-table DELETE and as many
// rows of a failed statement between two stamps would cancel out, which holds as long as no table
// that a stamp names is cleared whole.
struct TableWriteCounts {
    qint64 counting = 0;  // unique for the life of the process
    qint64 changesAtStart = 0;
    qint64 reported = 0;
    std::map<std::string, qint64, std::less<>> rows;
    // The table of the last report: a statement writes its rows to one table after another.
    const char* lastTable = nullptr;
    qint64* lastRows = nullptr;

    void count(const char* table) {
        ++reported;
        if (!lastRows || std::strcmp(table, lastTable) != 0) {
            auto found = rows.find(table);
            if (found == rows.end()) {
                found = rows.emplace(table, 0).first;
            }
            lastTable = found->first.c_str();
            lastRows = &found->second;
        }
        ++*lastRows;
    }

    qint64 rowsOf(const char* table) const {
        const auto found = rows.find(table);
        return found == rows.end() ? 0 : found->second;
    }
};

void countTableWrite(void* counts, int, const char*, const char* table, sqlite3_int64) {
    static_cast<TableWriteCounts*>(counts)->count(table);
}

void countsNotCalled(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_null(context);
}

void freeCounts(void* counts) {
    delete static_cast<TableWriteCounts*>(counts);
}

// The counting of the connection's writes, begun on first use. The hook's argument is the only
// handle on it; a function that is never called frees it with the connection, as SQLite drops a
// connection's functions when it closes. Null when the counting could not be begun.
TableWriteCounts* tableWriteCounts(sqlite3* database) {
    static std::atomic<qint64> countings{0};
    auto* counts = static_cast<TableWriteCounts*>(sqlite3_update_hook(database, nullptr, nullptr));
    if (!counts) {
        // The connection owns it from here; on failure SQLite has called the destructor.
        counts = new TableWriteCounts;
        if (sqlite3_create_function_v2(database, "kestrin_table_write_counts", 0, SQLITE_UTF8,
                                       counts, countsNotCalled, nullptr, nullptr,
                                       freeCounts) != SQLITE_OK) {
            return nullptr;
        }
        counts->counting = ++countings;
        counts->changesAtStart = sqlite3_total_changes64(database);
    }
    sqlite3_update_hook(database, countTableWrite, counts);
    return counts;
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

FileWriteStamp fileWriteStamp(DatabaseObject& owner, std::initializer_list<const char*> tables) {
    sqlite3* database = owner.database();
    if (!database) {
        return FileWriteStamp();
    }
    // The pragma's data version, inside a transaction too: the pager's also changes with the
    // connection's own commits, which the counts stand for here.
    FileWriteStamp stamp = stampWithDataVersion(database, integerForQuery(owner, kDataVersion));
    const TableWriteCounts* counts = stamp.read ? tableWriteCounts(database) : nullptr;
    if (!counts) {
        return stamp;
    }
    stamp.counting = counts->counting;
    stamp.unplaced = stamp.changes - counts->changesAtStart - counts->reported;
    stamp.changes = 0;
    for (const char* table : tables) {
        stamp.changes += counts->rowsOf(table);
    }
    return stamp;
}

}  // namespace kestrin
