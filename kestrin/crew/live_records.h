// The look-up the daily-schedule comparators and cascades make of a row they only read: the
// cached record or the stored one, but only while it is live, so that a record soft-deleted while
// some list still holds it is never taken for a live one; and the place of rows whose looked-up
// record is missing in the call-sheet orders: last, equal among themselves.

#pragma once

#include "kestrin/core/repository.h"

#include <QString>

namespace kestrin {

// The live record of the key, not held for the caller; none for the empty key, a missing row or
// a soft-deleted one.
template <class R>
std::shared_ptr<R> liveRecordForUUID(DatabaseObject& owner, const QString& key) {
    if (key.isEmpty()) {
        return nullptr;
    }
    std::shared_ptr<R> record = getRecordForUUID<R>(owner, key);
    return record && record->deletedFlagValue() == 0 ? record : nullptr;
}

// Compares two looked-up records with `compare` (-1, 0 or 1); a missing one comes after every
// found one, two missing ones are equal.
template <class R, class Compare>
int compareFoundRecords(const R* first, const R* second, Compare compare) {
    if (!first || !second) {
        return first ? -1 : (second ? 1 : 0);
    }
    return compare(*first, *second);
}

}  // namespace kestrin
