// Retaining records from a query that reads their whole rows: one statement gives every record,
// rather than their keys first and their rows after.

#pragma once

#include "kestrin/core/repository.h"

#include <string>
#include <string_view>

namespace kestrin {

// The statement text that reads the table's rows (key first, as selectRowSql) of the keys that
// `keysSql` selects. A key query that reads the table itself in one select ("SELECT [t.]Key FROM
// tbl [t] ...") reads the rows in its own order; any other gives them in the table's order.
// Empty for a table that has no such text.
std::string rowsOfKeysSql(const TableDef& table, std::string_view keysSql);

// rowsOfKeysSql of a finder text, worked out once per table and finder and kept for the life of
// the program, so that the statement stays prepared like the finder's own.
const char* rowsOfFinder(const TableDef& table, const FinderText& finder);

namespace repository_detail {

// Runs a query of whole rows (rowsOfKeysSql) and hands each live record of its rows to `accept`:
// the cached object of a key as it stands, else a record read from the row and cached.
void retainRows(DatabaseObject& owner, const TableDef& table, const Query& query,
                const std::function<void(const RecordPtr&)>& accept);

}  // namespace repository_detail

// As retainRecords, with the query reading whole rows (rowsOfKeysSql).
template <class R>
void retainRecordsFromRows(DatabaseObject& owner, RecordList<R>& list, const Query& query) {
    repository_detail::RetainInto<R> into(list);
    repository_detail::retainRows(owner, R::tableDef(), query, std::ref(into));
}

// As retainRecords with the finder's keys, read with their rows (rowsOfFinder); a finder whose
// rows have no such text reads its keys first, as retainRecords does.
template <class R>
void retainRecordsFromRows(DatabaseObject& owner, RecordList<R>& list, const FinderText& finder,
                           QVariantList values) {
    const char* rows = rowsOfFinder(R::tableDef(), finder);
    if (*rows == '\0') {
        retainRecords(owner, list, Query(finder, std::move(values)));
        return;
    }
    retainRecordsFromRows(owner, list, Query::catalogueText(rows, std::move(values)));
}

}  // namespace kestrin
