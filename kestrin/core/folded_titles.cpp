#include "kestrin/core/folded_titles.h"

#include "kestrin/core/record_cache.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"

#include <map>
#include <mutex>
#include <string>

namespace kestrin {

namespace {

struct TitledRows {
    const char* sql;    // every row of the table, read whole (rowsOfAllSql)
    int titleStored;    // the Title's place among the row's columns
    int deletedStored;  // the DeletedFlag's place among them
    int titleColumn;    // the Title's column number in the record
};

// Made once per table from the catalogue and kept for the life of the program, so that its
// statement stays prepared on each owner.
const TitledRows& titledRowsOf(const TableDef& table) {
    static std::mutex guard;
    static std::map<const TableDef*, TitledRows> texts;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = texts.find(&table);
    if (found == texts.end()) {
        TitledRows rows{rowsOfAllSql(table), -1, -1, -1};
        int stored = 0;
        for (size_t number = 0; number < table.classColumns.size(); ++number) {
            const ClassColumn& column = table.classColumns[number];
            if (std::string_view(column.name) == "Title") {
                rows.titleStored = stored;
                rows.titleColumn = static_cast<int>(number);
            } else if (std::string_view(column.name) == "DeletedFlag") {
                rows.deletedStored = stored;
            }
            stored += column.isStored() ? 1 : 0;
        }
        found = texts.emplace(&table, rows).first;
    }
    return found->second;
}

}  // namespace

RecordPtr firstLiveRowWithTitle(DatabaseObject& owner, const TableDef& table,
                                const QString& title) {
    const TitledRows& rows = titledRowsOf(table);
    if (rows.titleStored < 0 || rows.deletedStored < 0) {
        return nullptr;
    }
    Statement own;
    Statement* statement = owner.keptQuery(table, rows.sql);
    if (!statement) {
        if (*rows.sql == '\0' || !own.prepare(owner.database(), rows.sql)) {
            repository_detail::logRetainFailure(owner, table);
            return nullptr;
        }
        statement = &own;
    }
    const RecordCache& cache = owner.cache(table);
    const bool anyCached = !cache.isEmpty();  // else no row's key need be looked up
    RecordPtr found;
    int result = SQLITE_ROW;
    while (!found && (result = statement->step()) == SQLITE_ROW) {
        // A cached record stands as it is in memory (a change the file has not seen yet, or one
        // made to the file behind it), as the largest sort order takes it.
        const RecordPtr cached = anyCached ? cache.find(statement->columnText(0)) : nullptr;
        if (cached) {
            if (cached->deletedFlagValue() == 0 &&
                cached->textAt(rows.titleColumn).compare(title, Qt::CaseInsensitive) == 0) {
                found = cached;
            }
        } else if (statement->columnInteger(rows.deletedStored) == 0 &&
                   statement->columnText(rows.titleStored).compare(title, Qt::CaseInsensitive) ==
                       0) {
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
