/*
 * Turns queries that select keys into queries that select whole rows, and retains records straight
 * from those rows. The text half takes the column list out of a table's row statement and puts it
 * where a key query names its key column, or else sets the key query inside the table's
 * rows-by-keys statement. The retain half runs such a query, takes the cached object of a row's
 * key or builds one from the row, and hands the live ones to the caller's `accept`. Unretained
 * records are flushed from the cache after the last row, so `accept` has to count its use during
 * the call.
 */
#include "kestrin/core/row_retain.h"

#include "kestrin/core/record_cache.h"
#include "kestrin/core/statement.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace kestrin {

namespace {

// "SELECT a,b,c FROM tbl WHERE ...": the column list, or empty.
std::string_view rowColumns(const TableDef& table) {
    const std::string_view sql(table.selectRowSql ? table.selectRowSql : "");
    static constexpr std::string_view kSelect = "SELECT ";
    static constexpr std::string_view kFrom = " FROM ";
    // The FROM of the row's own select, not one of a joined field's subquery.
    int depth = 0;
    // Adding on the left keeps the unsigned arithmetic from wrapping for a text shorter than "
    // FROM ", an empty one included.
    for (size_t at = 0; at + kFrom.size() <= sql.size(); ++at) {
        if (sql[at] == '(') {
            ++depth;
        } else if (sql[at] == ')') {
            --depth;
        } else if (depth == 0 && sql.substr(at, kFrom.size()) == kFrom) {
            // For "SELECT a,b FROM t" the marker is found at 10, so 10 - 7 = 3 characters, "a,b",
            // are given. The view points into the table's own statement text and copies nothing.
            return sql.starts_with(kSelect) ? sql.substr(kSelect.size(), at - kSelect.size())
                                            : std::string_view();
        }
    }
    return {};
}

// A joined field's subquery with each "<table>." replaced by "<alias>.".
std::string joinedWithAlias(const TableDef& table, std::string_view subquery,
                            std::string_view alias) {
    std::string text(subquery);
    if (alias.empty()) {
        return text;
    }
    const std::string named = std::string(table.name) + '.';
    const std::string aliased = std::string(alias) + '.';
    size_t at = text.find(named);
    while (at != std::string::npos) {
        // "tblCamera." and not the tail of a longer name ("xtblCamera.").
        const bool wordStart =
            at == 0 ||
            !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
        // The search goes on behind the text just written, so an alias that itself contains the
        // table's name is not replaced again.
        size_t next = at + named.size();
        if (wordStart) {
            text.replace(at, named.size(), aliased);
            next = at + aliased.size();
        }
        at = text.find(named, next);
    }
    return text;
}

}  // namespace

// The row's column list with its plain columns qualified: "Key,Name" with alias "t" gives
// "t.Key,t.Name". The list is split at every comma, whatever the parentheses, and rowColumnCount
// counts the same way, so a joined field's subquery has to be free of commas.
std::string rowColumnsWithAlias(const TableDef& table, std::string_view alias) {
    const std::string_view columns = rowColumns(table);
    std::string list;
    size_t start = 0;
    // Without the test for an empty list the loop would run once and give a lone "t.".
    while (!columns.empty() && start <= columns.size()) {
        // The last column has no comma behind it: its end becomes the size of the list, and the
        // next start, one past that, ends the loop.
        const size_t comma = std::min(columns.find(',', start), columns.size());
        if (start > 0) {
            list += ',';
        }
        const std::string_view column = columns.substr(start, comma - start);
        if (column.starts_with('(')) {
            // A joined field's subquery names the row's table: it takes the alias instead.
            list += joinedWithAlias(table, column, alias);
        } else {
            if (!alias.empty()) {
                list += alias;
                list += '.';
            }
            list += column;
        }
        start = comma + 1;
    }
    return list;
}

namespace {

// Whether the text has the word in any case.
bool containsWord(std::string_view sql, std::string_view word) {
    // Only the searched text is put in capitals, so the word must be given in capitals.
    const auto found = std::search(sql.begin(), sql.end(), word.begin(), word.end(),
                                   [](char a, char b) { return std::toupper(a) == b; });
    return found != sql.end();
}

// The key query with its key column replaced by the row's columns, when it reads the keys from
// the table itself in one select ("SELECT [t.]Key FROM tbl [t] ..."); else empty.
std::string rowsInKeysQuery(const TableDef& table, std::string_view keysSql) {
    const std::string_view columns = rowColumns(table);
    static constexpr std::string_view kSelect = "SELECT ";
    // In a compound query only the first select would get the row's columns, and SQLite refuses
    // selects of unequal column counts.
    if (columns.empty() || !keysSql.starts_with(kSelect) || containsWord(keysSql, " UNION ") ||
        containsWord(keysSql, " INTERSECT ") || containsWord(keysSql, " EXCEPT ")) {
        return std::string();
    }
    std::string_view rest = keysSql.substr(kSelect.size());
    std::string alias;
    const size_t dot = rest.find('.');
    const size_t space = rest.find(' ');
    // A dot counts as a qualifier only before the first space: "t.Key FROM ..." has the alias "t",
    // while the dot in "Key FROM tbl WHERE tbl.x=1" belongs to the condition.
    if (dot != std::string_view::npos && dot < space) {
        alias = std::string(rest.substr(0, dot));
        rest = rest.substr(dot + 1);
    }
    const std::string_view key(table.keyColumn());
    const std::string from = std::string(" FROM ") + table.name;
    // The key column must be followed at once by the table, which turns away "DISTINCT Key", a
    // second result column and keys read from another table.
    if (!rest.starts_with(key) || !rest.substr(key.size()).starts_with(from)) {
        return std::string();
    }
    std::string_view after = rest.substr(key.size() + from.size());
    if (alias == table.name) {
        // "SELECT tbl.Key FROM tbl ...": the table's own name qualifies its columns.
        if (!after.empty() && after.front() != ' ') {
            return std::string();
        }
    } else if (!alias.empty()) {
        // "FROM tbl t": the alias the key was read through.
        const std::string named = " " + alias;
        if (!after.starts_with(named) ||
            (after.size() > named.size() && after[named.size()] != ' ')) {
            return std::string();
        }
    } else if (!after.empty() && after.front() != ' ') {
        // What follows must be a space or the end, else the name found is just the start of a
        // longer table name.
        return std::string();
    }
    std::string sql(kSelect);
    sql += rowColumnsWithAlias(table, alias);
    sql += from;
    // The rest of the key query is kept word for word, so its conditions, parameters and ordering
    // still apply: "SELECT t.Key FROM tbl t WHERE t.x=?" becomes "SELECT t.Key,t.Name FROM tbl t
    // WHERE t.x=?".
    sql += after;
    return sql;
}

}  // namespace

// Tries the rewrite in place first; a key query of another shape is nested in the rows-by-keys
// statement instead. Empty when that statement is absent or does not read its keys through
// json_each.
std::string rowsOfKeysSql(const TableDef& table, std::string_view keysSql) {
    std::string sql = rowsInKeysQuery(table, keysSql);
    if (!sql.empty()) {
        return sql;
    }
    static constexpr std::string_view kJsonKeys = "SELECT value FROM json_each(?)";
    sql = table.selectRowsByKeysSql ? table.selectRowsByKeysSql : "";
    const size_t at = sql.find(kJsonKeys);
    if (at == std::string::npos) {
        return std::string();
    }
    // The replaced part takes its "?" with it, so the values to bind are those of the key query
    // and no longer a JSON array.
    sql.replace(at, kJsonKeys.size(), keysSql);
    return sql;
}

// The text is built once per table and finder and found again by their addresses, so both must
// live as long as the process: another finder at a reused address would get the earlier one's
// text.
const char* rowsOfFinder(const TableDef& table, const FinderText& finder) {
    static std::mutex guard;
    static std::map<std::pair<const TableDef*, const FinderText*>, std::string> texts;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = texts.find({&table, &finder});
    if (found == texts.end()) {
        found = texts.emplace(std::pair(&table, &finder), rowsOfKeysSql(table, finder.sql())).first;
    }
    // Entries are not erased and map nodes don't move, so the pointer stays valid after the lock
    // is released. When no text could be built it points to an empty string, which preparedQuery
    // reports as a retain failure.
    return found->second.c_str();
}

const char* rowsOfAllSql(const TableDef& table) {
    static std::mutex guard;
    static std::map<const TableDef*, std::string> texts;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = texts.find(&table);
    if (found == texts.end()) {
        found = texts.emplace(&table, rowsOfKeysSql(table, table.selectKeysSql)).first;
    }
    return found->second.c_str();
}

namespace repository_detail {

namespace {

// The live record of the table whose row columns start at `firstColumn` of the statement's
// current row: the cached object of its key as it stands, else one read from the row and cached;
// null when it is deleted.
RecordPtr liveRecordOfRow(DatabaseObject& owner, const TableDef& table, RecordCache& cache,
                          const Statement& statement, int firstColumn) {
    const QString key = statement.columnText(firstColumn);
    RecordPtr record = cache.findOrAppend(key, [&]() -> RecordPtr {
        RecordPtr read = table.create();
        read->loadFromRow(statement, owner, firstColumn, key);
        return read->deletedFlagValue() == 0 ? read : nullptr;
    });
    // A record that was cached already can carry the deleted flag itself; the test in the callback
    // covers only those read from the row.
    return record && record->deletedFlagValue() == 0 ? record : nullptr;
}

int rowColumnCount(const TableDef& table) {
    const std::string_view columns = rowColumns(table);
    return columns.empty() ? 0
                           : static_cast<int>(std::count(columns.begin(), columns.end(), ',')) + 1;
}

}  // namespace

// The query must give the table's row columns in their order, starting with the key. Records
// accepted before a failing step stay with the caller; the failure is just logged.
void retainRows(DatabaseObject& owner, const TableDef& table, const Query& query,
                const std::function<void(const RecordPtr&)>& accept) {
    RecordCache& cache = owner.cache(table);
    Statement own;
    Statement* statement = preparedQuery(owner, table, query, own);
    if (!statement) {
        cache.flushUnretained();
        return;
    }
    int result;
    while ((result = statement->step()) == SQLITE_ROW) {
        if (RecordPtr record = liveRecordOfRow(owner, table, cache, *statement, 0)) {
            accept(record);
        }
    }
    if (result != SQLITE_DONE) {
        logRetainFailure(owner, table);
    }
    // A kept statement outlives this call, so it is reset here to end its read and be ready for
    // the next run.
    statement->reset();
    cache.flushUnretained();
}

void retainRowsOfKeys(DatabaseObject& owner, const TableDef& table, const QStringList& keys,
                      const std::function<void(const RecordPtr&)>& accept) {
    if (keys.isEmpty() || !table.selectRowsByKeysSql || !*table.selectRowsByKeysSql) {
        return;
    }
    // All keys travel as one bound value, such as ["a","b"], so the same constant text serves any
    // number of them.
    retainRows(owner, table,
               Query::catalogueText(table.selectRowsByKeysSql, {jsonArrayOfTexts(keys)}), accept);
}

// Reads two tables from one joined query whose rows hold the first table's columns, then the
// second's. A first record joined to several second ones is handed over once per row, so
// `acceptFirst` has to cope with repeats, as RetainInto does.
void retainRowPairs(DatabaseObject& owner, const TableDef& first, const TableDef& second,
                    const Query& query, const std::function<void(const RecordPtr&)>& acceptFirst,
                    const std::function<void(const RecordPtr&)>& acceptSecond) {
    RecordCache& firstCache = owner.cache(first);
    RecordCache& secondCache = owner.cache(second);
    Statement own;
    if (Statement* statement = preparedQuery(owner, first, query, own)) {
        // With three columns in the first table, the second one's key is at index 3, as columns
        // count from 0.
        const int secondColumn = rowColumnCount(first);
        int result;
        while ((result = statement->step()) == SQLITE_ROW) {
            if (RecordPtr record = liveRecordOfRow(owner, first, firstCache, *statement, 0)) {
                acceptFirst(record);
            }
            // An outer join without a match leaves the second key null: that row has a first
            // record alone.
            if (statement->columnIsNull(secondColumn)) {
                continue;
            }
            if (RecordPtr record =
                    liveRecordOfRow(owner, second, secondCache, *statement, secondColumn)) {
                acceptSecond(record);
            }
        }
        if (result != SQLITE_DONE) {
            logRetainFailure(owner, first);
        }
        statement->reset();
    }
    // Both caches are flushed even when the query could not be prepared, and not before the last
    // row, as until then a record may still wait for its use to be counted.
    firstCache.flushUnretained();
    secondCache.flushUnretained();
}

}  // namespace repository_detail

}  // namespace kestrin
