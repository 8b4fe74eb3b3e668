#include "kestrin/core/live_row_count.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"

#include <map>
#include <mutex>
#include <string>

namespace kestrin {

namespace {

// Made once per table and kept for the life of the program, so that the text is not built anew
// for each count (its statement is kept by the connection).
const char* liveCountSqlOf(const TableDef& table) {
    static std::mutex guard;
    static std::map<const TableDef*, std::string> texts;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = texts.find(&table);
    if (found == texts.end()) {
        found = texts
                    .emplace(&table, std::string("SELECT COUNT(") + table.keyColumn() + ") FROM " +
                                         table.name + " WHERE DeletedFlag = 0")
                    .first;
    }
    return found->second.c_str();
}

}  // namespace

std::optional<qint64> liveRowCount(DatabaseObject& owner, const TableDef& table) {
    const char* sql = liveCountSqlOf(table);
    Statement statement;
    if (!statement.prepareKept(owner.database(), sql)) {
        return std::nullopt;
    }
    const int result = statement.step();
    std::optional<qint64> count;
    if (result == SQLITE_ROW) {
        count = statement.columnInteger(0);
    }
    return count;
}

bool anyLiveRows(DatabaseObject& owner, const TableDef& table) {
    const std::optional<qint64> count = liveRowCount(owner, table);
    if (!count) {
        repository_detail::logRetainFailure(owner, table);
        return false;
    }
    return *count > 0;
}

}  // namespace kestrin
