#include "kestrin/core/folded_titles.h"

#include "kestrin/core/record_cache.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"

#include <map>
#include <mutex>
#include <string>

namespace kestrin {

namespace {

struct LiveRows {
    std::string sql;  // the live rows, read whole (rowsOfKeysSql)
    int titleColumn;  // the Title's place among the row's columns
};

// Made once per table from the catalogue and kept for the life of the program, so that its
// statement stays prepared on each owner.
const LiveRows& liveRowsOf(const TableDef& table) {
    static std::mutex guard;
    static std::map<const TableDef*, LiveRows> texts;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = texts.find(&table);
    if (found == texts.end()) {
        const std::string keys = std::string("SELECT ") + table.keyColumn() + " FROM " +
                                 table.name + " WHERE DeletedFlag = 0";
        int titleColumn = -1;
        int stored = 0;
        for (const ClassColumn& column : table.classColumns) {
            if (std::string_view(column.name) == "Title") {
                titleColumn = stored;
            }
            stored += column.isStored() ? 1 : 0;
        }
        found = texts.emplace(&table, LiveRows{rowsOfKeysSql(table, keys), titleColumn}).first;
    }
    return found->second;
}

}  // namespace

RecordPtr firstLiveRowWithTitle(DatabaseObject& owner, const TableDef& table,
                                const QString& title) {
    const LiveRows& rows = liveRowsOf(table);
    if (rows.titleColumn < 0) {
        return nullptr;
    }
    Statement own;
    Statement* statement = owner.keptQuery(table, rows.sql.c_str());
    if (!statement) {
        if (rows.sql.empty() || !own.prepare(owner.database(), rows.sql)) {
            repository_detail::logRetainFailure(owner, table);
            return nullptr;
        }
        statement = &own;
    }
    RecordPtr found;
    int result = SQLITE_ROW;
    while (!found && (result = statement->step()) == SQLITE_ROW) {
        if (statement->columnText(rows.titleColumn).compare(title, Qt::CaseInsensitive) != 0) {
            continue;
        }
        const RecordPtr cached = owner.cache(table).find(statement->columnText(0));
        if (cached) {
            found = cached->deletedFlagValue() == 0 ? cached : nullptr;
        } else {
            found = table.create();
            found->loadFromRow(*statement, owner);
        }
    }
    if (!found && result != SQLITE_DONE) {
        repository_detail::logRetainFailure(owner, table);
    }
    statement->reset();
    return found;
}

}  // namespace kestrin
