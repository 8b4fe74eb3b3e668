// The edits of a pick list's entries, each one unit of work on its owner's file: a new entry after
// the highest sort order, a rename or other change, a soft delete whose in-use test is asked again
// inside the unit, and the orders 1, 2, 3 ... after a drag. The list classes, production or master,
// all have a Title and a SortOrder; a change, when given, is announced once after commit.

#pragma once

#include "kestrin/core/database_object.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/unit_of_work.h"

#include <QLatin1String>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kestrin {

// What a committed edit of a list announces: a typed change event without arguments of the
// owner's changes (ListChange(&TypeListChanges::dayNightsChanged)); none when empty.
class ListChange {
public:
    ListChange() = default;
    template <typename Events>
    ListChange(void (Events::*signal)())
        : m_queue([signal](UnitOfWork& work) { work.emitAfterCommit(signal); }),
          m_emit(
              [signal](DatabaseObject& owner) { std::invoke(signal, owner.changes<Events>()); }) {}

    // Queued on the unit: announced once it commits, never on rollback.
    void queueOn(UnitOfWork& work) const {
        if (m_queue) {
            m_queue(work);
        }
    }
    // Announced at once, after a change that another operation committed.
    void announceNow(DatabaseObject& owner) const {
        if (m_emit) {
            m_emit(owner);
        }
    }

private:
    std::function<void(UnitOfWork&)> m_queue;
    std::function<void(DatabaseObject&)> m_emit;
};

// Whether the list class keeps an order of its own (SortOrder); the others list by title.
template <class R>
concept HasSortOrder = requires(R& record) {
    record.setSortOrder(qint64{});
};

// Gives the entry the highest SortOrder plus 1 (a class with one) and inserts it, with a new key
// when generateID (else under the key it holds, as a master twin is); once committed it joins the
// owner's cache with one use for the caller and the cache is sorted by SortOrder again. The highest
// order is the list's when given (a list of some of the table's rows), else that of the table's
// live rows. False, nothing cached and the entry's key as before, when the insert failed.
template <class R>
bool insertListEntry(DatabaseObject& owner, const std::shared_ptr<R>& entry, bool generateID,
                     const ListChange& changed = {},
                     std::optional<qint64> highestSortOrder = std::nullopt) {
    if constexpr (HasSortOrder<R>) {
        entry->setSortOrder(
            (highestSortOrder ? *highestSortOrder : largestSortOrderOfAll<R>(owner)) + 1);
    }
    UnitOfWork work(owner);
    if (!work.insert(entry, generateID)) {
        work.rollback();
        return false;
    }
    changed.queueOn(work);
    if (!work.commit()) {
        return false;
    }
    addInsertedRecord(owner, entry);
    if constexpr (HasSortOrder<R>) {
        sortCacheBySortOrder<R>(owner);
    }
    return true;
}

// Makes `change` to the entry (its title, its other columns) and writes it, with the writes of
// `alongside` (what follows from the change) in the same unit; on failure the entry and whatever
// `alongside` touched hold their stored values again.
template <class R>
bool editListEntry(const std::shared_ptr<R>& entry, const std::function<void(R&)>& change,
                   const ListChange& changed = {},
                   const std::function<bool(UnitOfWork&)>& alongside = {}) {
    if (!entry->owner()) {
        return false;
    }
    UnitOfWork work(*entry->owner());
    work.touch(entry);
    change(*entry);
    if (!work.save(entry) || (alongside && !alongside(work))) {
        work.rollback();
        return false;
    }
    changed.queueOn(work);
    return work.commit();
}

// Writes the new title.
template <class R>
bool renameListEntry(const std::shared_ptr<R>& entry, const QString& title,
                     const ListChange& changed = {}) {
    return editListEntry<R>(
        entry, [&title](R& record) { record.setTitle(title); }, changed);
}

// Soft-deletes the entry with the empty delete group unless `inUse` (asked inside the unit, so
// nothing can start naming it in between) says rows still name it. False when it was in use or
// the write failed; the entry is then live as before.
template <class R>
bool deleteListEntry(const std::shared_ptr<R>& entry, const std::function<bool()>& inUse,
                     const ListChange& changed = {}) {
    if (!entry->owner()) {
        return false;
    }
    UnitOfWork work(*entry->owner());
    if ((inUse && inUse()) || !work.softDelete(entry, QString())) {
        work.rollback();
        return false;
    }
    changed.queueOn(work);
    return work.commit();
}

// The orders 1, 2, 3 ... in the list's order (the order a drop made); the owner's cache is sorted
// by SortOrder again, so the lists read from it follow. False, every order read back from the
// file, when a write failed.
template <class R>
bool reorderListEntries(DatabaseObject& owner, const RecordList<R>& list,
                        const ListChange& changed = {}) {
    UnitOfWork work(owner);
    changed.queueOn(work);
    if (!renumberSortOrders(list, work) || !work.commit()) {
        work.rollback();
        return false;
    }
    sortCacheBySortOrder<R>(owner);
    return true;
}

}  // namespace kestrin
