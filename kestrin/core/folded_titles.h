// Title finders that fold case in code: the database's UPPER folds ASCII letters alone, so a title
// in another script ("día") would miss its stored twin ("DÍA") and an editor would add it twice.
// Both sides are folded with Unicode case folding character by character (QString::toCaseFolded,
// or QString's case-insensitive comparison, which folds the same way without a copy), with no
// locale and no trimming: the whole texts must match.

#pragma once

#include "kestrin/core/repository.h"

#include <QString>

namespace kestrin {

// Retains into the list the live records of the query whose title equals the given one with
// both folded to one case (any script), one use each, none twice, in the query's order. The query
// reaches cached records too, so a live row is found whether or not some list holds it: passing a
// cached twin over would let a save to the master list miss it and make a second one, and a
// deleted row handed out would stand for a twin that is gone.
template <class R>
void retainRecordsWithFoldedTitle(DatabaseObject& owner, RecordList<R>& list, const Query& liveRows,
                                  const QString& title) {
    const QString folded = title.toCaseFolded();
    RetainedRecords<R> live(owner, liveRows);
    for (const auto& record : live) {
        if (record->title().toCaseFolded() == folded && !listContainsUUID(list, record->key())) {
            record->setUserCount(record->userCount() + 1);
            list.push_back(record);
        }
    }
}

// The first live entry of the table, in the table's order, whose title equals the given one
// ignoring case (QString's case-insensitive comparison, which folds each letter of any script,
// with no locale and no trimming). A row whose record is cached is decided by that record as it
// stands in memory (its own deleted flag and title), as largestSortOrderOfAll counts it, so a held
// entry whose row was deleted behind it is still found and one deleted in memory is not; any
// other row by its stored flag and title, its record read from the row and not cached. None when
// no entry has it or the rows can't be read (logged). One statement, kept on the owner, reads
// every row.
RecordPtr firstLiveRowWithTitle(DatabaseObject& owner, const TableDef& table, const QString& title);

// The same as a record of R. The caller gets no counted use.
template <class R>
std::shared_ptr<R> firstLiveRecordWithTitle(DatabaseObject& owner, const QString& title) {
    return std::static_pointer_cast<R>(firstLiveRowWithTitle(owner, R::tableDef(), title));
}

// The title of the record of the key as getRecordForUUID gives it (the cached record, else the
// live row's, no use kept); "" for an empty key or one without a live row.
template <class R>
QString titleOfRecordForUUID(DatabaseObject& owner, const QString& key) {
    const auto record = getRecordForUUID<R>(owner, key);
    return record ? record->title() : QString();
}

}  // namespace kestrin
