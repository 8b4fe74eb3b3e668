// One record changed in memory and written, the shape of a window's edit of one record: touched
// before the change, then saved (a stored record) or inserted with a new key (a new one, which has
// no key yet), in the caller's unit of work. On rollback a stored record is read again from the
// file, and a new one takes back its key and the values it held as stored before the change (a new
// record's defaults, or what it held when last made clean), so a window that shows the record
// shows what is stored.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>
#include <QVariantMap>
#include <memory>
#include <type_traits>
#include <utility>

namespace kestrin {

// `change` sets the new values (it may answer false for a value its setter refused, which dooms
// the unit). False when the write failed or the unit was doomed already.
template <class R, class Change>
bool writeRecordChange(UnitOfWork& work, const std::shared_ptr<R>& record, Change&& change) {
    if (!record) {
        return work.check(false);
    }
    const bool inserting = record->key().isEmpty();
    if (inserting) {
        work.onRollback(
            [record, before = record->storedValues()] { record->restoreStoredValues(before); });
    } else {
        work.touch(record);
    }
    bool taken = true;
    if constexpr (std::is_same_v<decltype(change(*record)), bool>) {
        taken = change(*record);
    } else {
        change(*record);
    }
    if (!work.check(taken)) {
        return false;
    }
    return inserting ? work.insert(record) : work.save(record);
}

// Runs `write` (operations that take the unit) as an action of its own and commits it. False, the
// unit rolled back and what it touched put back, when a write or the commit failed.
template <class Write>
bool inUnitOfItsOwn(DatabaseObject& owner, Write&& write) {
    UnitOfWork work(owner);
    if (!write(work) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

// writeRecordChange as an action of its own.
template <class R, class Change>
bool writeRecordChangeAlone(DatabaseObject& owner, const std::shared_ptr<R>& record,
                            Change&& change) {
    return inUnitOfItsOwn(owner, [&](UnitOfWork& work) {
        return writeRecordChange(work, record, std::forward<Change>(change));
    });
}

// Inserts the new record with a new key as an action of its own; once committed it joins the
// owner's cache with one use for the caller. False, the record without a key, when the write
// failed.
template <class R>
bool insertAndCacheAlone(DatabaseObject& owner, const std::shared_ptr<R>& record) {
    if (!inUnitOfItsOwn(owner, [&](UnitOfWork& work) { return work.insert(record); })) {
        return false;
    }
    addInsertedRecord(owner, record);
    return true;
}

// writeRecordChange for a record the caller holds by reference, which outlives the unit: the unit
// is handed a pointer that does not own it.
template <class R, class Change>
bool changeAndSaveHeld(UnitOfWork& work, R& record, Change&& change) {
    return writeRecordChange(work, std::shared_ptr<R>(std::shared_ptr<R>(), &record),
                             std::forward<Change>(change));
}

// The same as a unit of work of its own on the record's file: the operation that makes its own
// unit. False without a file, or when the write failed (the record holds what the file holds).
template <class R, class Change>
bool changeHeldAlone(R& record, Change&& change) {
    if (!record.owner()) {
        return false;
    }
    return inUnitOfItsOwn(*record.owner(), [&](UnitOfWork& work) {
        return changeAndSaveHeld(work, record, std::forward<Change>(change));
    });
}

// The soft delete of one record alone (empty delete group); false without a record.
template <class R>
bool softDeleteOne(UnitOfWork& work, const std::shared_ptr<R>& record) {
    return record ? work.softDelete(record) : work.check(false);
}

}  // namespace kestrin
