#include "kestrin/core/folded_titles.h"

#include "kestrin/core/statement.h"

#include <map>
#include <mutex>
#include <string>

namespace kestrin {

namespace {

// "SELECT <key>,Title FROM <table> WHERE DeletedFlag = 0", made once per table from the catalogue
// and kept for the life of the program, so that its statement stays prepared on each owner.
const char* liveTitlesSql(const TableDef& table) {
    static std::mutex guard;
    static std::map<const TableDef*, std::string> texts;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = texts.find(&table);
    if (found == texts.end()) {
        const std::string sql = std::string("SELECT ") + table.keyColumn() + ",Title FROM " +
                                table.name + " WHERE DeletedFlag = 0";
        found = texts.emplace(&table, sql).first;
    }
    return found->second.c_str();
}

}  // namespace

QStringList keysOfLiveRowsWithFoldedTitle(DatabaseObject& owner, const TableDef& table,
                                          const QString& title) {
    QStringList keys;
    const char* sql = liveTitlesSql(table);
    Statement own;
    Statement* statement = owner.keptQuery(table, sql);
    if (!statement) {
        if (!own.prepare(owner.database(), sql)) {
            repository_detail::logRetainFailure(owner, table);
            return keys;
        }
        statement = &own;
    }
    int result;
    while ((result = statement->step()) == SQLITE_ROW) {
        // Folds letter by letter as it compares, without a folded copy of either text.
        if (statement->columnText(1).compare(title, Qt::CaseInsensitive) == 0) {
            keys.append(statement->columnText(0));
        }
    }
    if (result != SQLITE_DONE) {
        repository_detail::logRetainFailure(owner, table);
    }
    statement->reset();
    return keys;
}

}  // namespace kestrin
