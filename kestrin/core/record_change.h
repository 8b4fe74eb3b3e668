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

// writeRecordChange as an action of its own; `posted` (when given) is announced after the commit,
// with the record as sender.
template <class R, class Change>
bool writeRecordChangeAlone(DatabaseObject& owner, const std::shared_ptr<R>& record,
                            Change&& change, const QString& posted = QString(),
                            const QVariantMap& userInfo = QVariantMap()) {
    return inUnitOfItsOwn(owner, [&](UnitOfWork& work) {
        if (!writeRecordChange(work, record, std::forward<Change>(change))) {
            return false;
        }
        if (!posted.isEmpty()) {
            work.postAfterCommit(posted, record, userInfo);
        }
        return true;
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

}  // namespace kestrin
