// Retaining records from a query that reads their whole rows: one statement gives every record,
// rather than their keys first and their rows after.

#pragma once

#include "kestrin/core/repository.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <functional>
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

// rowsOfKeysSql of the table's every key (selectKeysSql): every row, read whole, kept like
// rowsOfFinder.
const char* rowsOfAllSql(const TableDef& table);

// The table's row columns (those of its selectRowSql, key first), each with "alias." in front
// unless the alias is empty: the columns a query reads a row of the table through.
std::string rowColumnsWithAlias(const TableDef& table, std::string_view alias);

namespace repository_detail {

// Runs a query of whole rows (rowsOfKeysSql) and hands each live record of its rows to `accept`:
// the cached object of a key as it stands, else a record read from the row and cached.
void retainRows(DatabaseObject& owner, const TableDef& table, const Query& query,
                const std::function<void(const RecordPtr&)>& accept);
// Runs a query whose rows hold a row of `first` and, after its columns, a row of `second` (each
// as rowColumnsWithAlias reads it) and hands the live records of each to its `accept`, as
// retainRows does. A row whose key of `second` is NULL (an outer join that found none) gives
// only its record of `first`.
void retainRowPairs(DatabaseObject& owner, const TableDef& first, const TableDef& second,
                    const Query& query, const std::function<void(const RecordPtr&)>& acceptFirst,
                    const std::function<void(const RecordPtr&)>& acceptSecond);

// Runs the table's query of the rows of a JSON array of keys and hands each live record to
// `accept`, as retainRows does; nothing for no keys.
void retainRowsOfKeys(DatabaseObject& owner, const TableDef& table, const QStringList& keys,
                      const std::function<void(const RecordPtr&)>& accept);

}  // namespace repository_detail

// Retains the live records of these keys in one query, one use each; keys of no live row are
// passed over. While the list holds them, look-ups by key find them cached: a sort that looks up
// each row's records reads them all in one statement instead of one each.
template <class R>
void retainRecordsForKeys(DatabaseObject& owner, RecordList<R>& list, const QStringList& keys) {
    repository_detail::RetainInto<R> into(list);
    repository_detail::retainRowsOfKeys(owner, R::tableDef(), keys, std::ref(into));
}

// As retainRecordsForKeys, with the records put in the order of their keys.
template <class R>
void retainRecordsForKeysInKeyOrder(DatabaseObject& owner, RecordList<R>& list,
                                    const QStringList& keys) {
    const size_t start = list.size();
    retainRecordsForKeys(owner, list, keys);
    QHash<QString, qsizetype> position;
    for (qsizetype index = 0; index < keys.size(); ++index) {
        position.insert(keys[index], index);
    }
    std::stable_sort(list.begin() + static_cast<std::ptrdiff_t>(start), list.end(),
                     [&position](const auto& a, const auto& b) {
                         return position.value(a->key()) < position.value(b->key());
                     });
}

// As retainRecordsForKeys, for keys whose rows a query has just found in the file: a key's cached
// record is taken as it stands without its row being read again (as the read would take it), and
// only the others are read, in one query.
template <class R>
void retainRecordsForFoundKeys(DatabaseObject& owner, RecordList<R>& list,
                               const QStringList& keys) {
    const TableDef& table = R::tableDef();
    if (keys.isEmpty() || !table.selectRowsByKeysSql || !*table.selectRowsByKeysSql) {
        return;
    }
    repository_detail::RetainInto<R> into(list);
    QStringList unread;
    for (const QString& key : keys) {
        if (const auto cached = recordForUUID<R>(owner, key)) {
            if (cached->deletedFlagValue() == 0) {
                into(cached);
            }
        } else {
            unread.append(key);
        }
    }
    if (unread.isEmpty()) {
        // What the read leaves behind it: the records no one holds go from the cache.
        flushUnretainedRecords<R>(owner);
        return;
    }
    repository_detail::retainRowsOfKeys(owner, table, unread, std::ref(into));
}

// The distinct non-empty values of a key of the records (a getter such as &Strip::sceneUUID), in
// list order: the keys to give retainRecordsForKeys.
template <class R, class Getter>
QStringList distinctKeysOf(const RecordList<R>& list, Getter key) {
    QStringList keys;
    QSet<QString> seen;
    for (const auto& record : list) {
        const QString& value = std::invoke(key, *record);
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            keys.append(value);
        }
    }
    return keys;
}

// As retainRecords, with the query reading whole rows (rowsOfKeysSql).
template <class R>
void retainRecordsFromRows(DatabaseObject& owner, RecordList<R>& list, const Query& query) {
    repository_detail::RetainInto<R> into(list);
    repository_detail::retainRows(owner, R::tableDef(), query, std::ref(into));
}

// Retains the records of two tables read side by side in one query (retainRowPairs): a row's
// record of R into `first`, its record of S into `second`, one use each per list.
template <class R, class S>
void retainRecordPairsFromRows(DatabaseObject& owner, RecordList<R>& first, RecordList<S>& second,
                               const Query& query) {
    repository_detail::RetainInto<R> intoFirst(first);
    repository_detail::RetainInto<S> intoSecond(second);
    repository_detail::retainRowPairs(owner, R::tableDef(), S::tableDef(), query,
                                      std::ref(intoFirst), std::ref(intoSecond));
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
