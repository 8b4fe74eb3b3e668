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

}  // namespace tarvo::test
