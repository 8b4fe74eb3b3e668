// The step every cascade of the strips data repeats: soft-delete each record of a retained list
// under one delete group, then give the uses back so the deleted records leave the cache.

#pragma once

#include "kestrin/core/repository.h"

#include <QString>

namespace kestrin {

// Gives whether every delete was written; the list is released (and emptied) either way.
template <class R>
bool deleteRetainedRecords(RetainedRecords<R>& records, const QString& deleteGroupUUID) {
    bool written = true;
    for (const auto& record : records) {
        written = record->deleteFromDatabaseWithGroupUUID(deleteGroupUUID) && written;
    }
    records.release(true);
    return written;
}

}  // namespace kestrin
