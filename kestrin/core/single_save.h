// One record's save as an action of its own.

#pragma once

#include "kestrin/core/record.h"
#include "kestrin/core/unit_of_work.h"

namespace kestrin {

// Saves the record in a unit of work of its own. When the write fails the unit rolls back and the
// record is read again from the file, so what memory holds is what the file holds. Gives whether
// the save was kept.
inline bool saveAlone(DatabaseObject& owner, const RecordPtr& record) {
    UnitOfWork work(owner);
    if (!work.save(record) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

// Puts a record whose own save (outside a unit of work) failed back as the file holds it: read
// again, or the values it held before its unsaved changes.
inline void putBackAfterFailedSave(DatabaseObject& owner, Record& record) {
    record.putBack(owner, record.storedValues());
}

}  // namespace kestrin
