// One record changed in memory and written in the caller's unit of work, the shape of every edit a
// window asks of the data layer: the record is touched before it changes, so a rollback puts it
// back as the file holds it, then saved through the unit. Operations of the domain folders build
// their edits on it; the change itself is theirs.

#pragma once

#include "kestrin/core/unit_of_work.h"

#include <memory>
#include <utility>

namespace kestrin {

// False (the unit doomed) without a record or when the save failed. A change that leaves the
// record clean writes nothing.
template <class R, class Change>
bool changeAndSave(UnitOfWork& work, const std::shared_ptr<R>& record, Change&& change) {
    if (!record) {
        return work.check(false);
    }
    work.touch(record);
    change(*record);
    return work.save(record);
}

// The same for a record the caller holds by reference, which outlives the unit: the unit is
// handed a pointer that does not own it.
template <class R, class Change>
bool changeAndSaveHeld(UnitOfWork& work, R& record, Change&& change) {
    return changeAndSave(work, std::shared_ptr<R>(std::shared_ptr<R>(), &record),
                         std::forward<Change>(change));
}

// The same as a unit of work of its own on the record's file: the operation that makes its own
// unit. False without a file, or when the write failed (the record holds what the file holds).
template <class R, class Change>
bool changeHeldAlone(R& record, Change&& change) {
    if (!record.owner()) {
        return false;
    }
    UnitOfWork work(*record.owner());
    if (!changeAndSaveHeld(work, record, std::forward<Change>(change)) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

// The soft delete of one record alone (empty delete group); false without a record.
template <class R>
bool softDeleteOne(UnitOfWork& work, const std::shared_ptr<R>& record) {
    return record ? work.softDelete(record) : work.check(false);
}

}  // namespace kestrin
