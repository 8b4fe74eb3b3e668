// Record look-ups the view folders share: the title of a key that may be empty, and the key of a
// list row that may be out of range.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"

#include <QString>
#include <memory>

namespace tarvo {

// The title of the key's record; empty for an empty key or one the file doesn't hold.
template <class R>
QString titleForKey(kestrin::Production& production, const QString& key) {
    const auto record = kestrin::getRecordForUUID<R>(production, key);
    return record ? record->title() : QString();
}

// The key of the record at the row; empty when the row is outside the list.
template <class R>
QString keyAtIndex(const kestrin::RecordList<R>& records, int index) {
    return index >= 0 && index < static_cast<int>(records.size())
               ? records[static_cast<size_t>(index)]->key()
               : QString();
}

}  // namespace tarvo
