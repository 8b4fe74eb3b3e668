// An editor's change of the record it shows, as one user action: a new record (not stored yet)
// takes the change in memory, for the insert that stores it later; a stored one has it written by
// a kestrin operation in a unit of work on the record's own file, which puts the record back as
// the file holds it when the write fails. Main thread only.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/unit_of_work.h"

#include <functional>
#include <memory>

namespace tarvo {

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
    if (!owner) {
        return false;
    }
    kestrin::UnitOfWork work(*owner);
    if (!operation(work, record, change) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

}  // namespace tarvo
