// An editor's write as one user action: one or more kestrin operations in a unit of work of its
// own on the record's file, and the change of the record an editor shows, which a new record (not
// stored yet) takes in memory for the insert that stores it later. A write that fails puts the
// records it touched back as the file holds them. Main thread only.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/unit_of_work.h"

#include <functional>
#include <memory>

namespace tarvo {

// Runs `write` in a unit of work on `owner` and commits it; false, rolled back, when a write or
// the commit failed or there is no owner.
inline bool writeAlone(kestrin::DatabaseObject* owner,
                       const std::function<bool(kestrin::UnitOfWork&)>& write) {
    if (!owner) {
        return false;
    }
    kestrin::UnitOfWork work(*owner);
    if (!write(work) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

// `operation` is an edit of the record's owner folder taking (work, record, change). False, the
// record as stored, when the write failed or a stored record has no owner here.
template <class R, class Operation>
bool editShownRecord(kestrin::DatabaseObject* owner, const std::shared_ptr<R>& record, bool stored,
                     Operation operation, const std::function<void(R&)>& change) {
    if (!record) {
        return false;
    }
    if (!stored) {
        change(*record);
        return true;
    }
    return writeAlone(owner,
                      [&](kestrin::UnitOfWork& work) { return operation(work, record, change); });
}

}  // namespace tarvo
