// The keys of a list of records, in the list's order, for comparing what a finder retained.

#pragma once

#include "kestrin/core/repository.h"

#include <QStringList>

namespace tarvo::test {

template <class R>
QStringList keysOf(const kestrin::RecordList<R>& records) {
    QStringList keys;
    for (const auto& record : records) {
        keys.append(record->key());
    }
    return keys;
}

template <class R>
QStringList keysOf(const kestrin::RetainedRecords<R>& records) {
    QStringList keys;
    for (const auto& record : records) {
        keys.append(record->key());
    }
    return keys;
}

// The keys in sorted order, for finders whose order is not part of their answer.
template <class List>
QStringList sortedKeysOf(const List& records) {
    QStringList keys = keysOf(records);
    keys.sort();
    return keys;
}

}  // namespace tarvo::test
