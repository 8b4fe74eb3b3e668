// Title finders that fold case in code: the database's UPPER folds ASCII letters alone, so a title
// in another script ("día") would miss its stored twin ("DÍA") and an editor would add it twice.
// Both sides are folded with Unicode case folding (QString::toCaseFolded), character by character,
// with no locale and no trimming: the whole texts must match.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"

#include <QString>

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

// The first live record of R's table, in the table's order, whose title equals the given one with
// both folded; none when no record has it. Every row is read in one statement (a cached record
// as it stands in memory, so one deleted in memory is passed over) and given back: the caller gets
// no counted use, and a record no one else holds has left the cache again.
template <class R>
std::shared_ptr<R> firstLiveRecordWithTitle(DatabaseObject& owner, const QString& title) {
    const QString folded = title.toCaseFolded();
    RecordList<R> live;
    retainRecordsFromRows(owner, live, Query::catalogueText(R::tableDef().selectAllSql));
    std::shared_ptr<R> first;
    for (const auto& record : live) {
        if (record->title().toCaseFolded() == folded) {
            first = record;
            break;
        }
    }
    releaseRecords(owner, live, false);
    return first;
}

}  // namespace kestrin
