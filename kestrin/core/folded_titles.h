// Title finders that fold case in code: the database's UPPER folds ASCII letters alone, so a title
// in another script ("día") would miss its stored twin ("DÍA") and an editor would add it twice.

#pragma once

#include "kestrin/core/repository.h"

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

}  // namespace kestrin
