// Title finders that fold case in code: the database's UPPER folds ASCII letters alone, so a title
// in another script ("día") would miss its stored twin ("DÍA") and an editor would add it twice.
// Both sides are folded with Unicode case folding (QString::toCaseFolded), character by character,
// with no locale and no trimming: the whole texts must match.

#pragma once

#include "kestrin/core/repository.h"

#include <QString>
#include <QStringList>

namespace kestrin {

// Retains into the list the live records of the query whose title equals the given one with
// both folded to one case (any script), one use each, none twice, in the query's order. The query
// reaches cached records too, so a live row is found whether or not some list holds it.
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

// The keys of the live rows of the table, in the table's order, whose title equals the given one
// ignoring case (QString's case-insensitive comparison, which folds each letter of any script);
// nothing when no row has it or the titles can't be read (logged). Only the
// keys and titles are read, in one statement kept on the owner.
QStringList keysOfLiveRowsWithFoldedTitle(DatabaseObject& owner, const TableDef& table,
                                          const QString& title);

// The first live record of R's table, in the table's order, whose stored title equals the given
// one ignoring case, as keysOfLiveRowsWithFoldedTitle compares them; none when no row has it. The
// record is the cached one (passed over when it reads deleted in memory), else read from its row
// without keeping it: the caller gets no counted use.
template <class R>
std::shared_ptr<R> firstLiveRecordWithTitle(DatabaseObject& owner, const QString& title) {
    for (const QString& key : keysOfLiveRowsWithFoldedTitle(owner, R::tableDef(), title)) {
        auto record = getRecordForUUID<R>(owner, key);
        if (record && record->deletedFlag() == 0) {
            return record;
        }
    }
    return nullptr;
}

// The title of the record of the key as getRecordForUUID gives it (the cached record, else the
// live row's, no use kept); "" for an empty key or one without a live row.
template <class R>
QString titleOfRecordForUUID(DatabaseObject& owner, const QString& key) {
    const auto record = getRecordForUUID<R>(owner, key);
    return record ? record->title() : QString();
}

}  // namespace kestrin
