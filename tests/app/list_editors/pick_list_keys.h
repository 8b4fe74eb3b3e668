// The keys a pick list shows, in its order, one text for a test to compare.

#pragma once

#include "app/list_editors/pick_list.h"

#include <QStringList>

namespace tarvo::test {

// "a b c".
inline QString keysOf(const PickList& list) {
    QStringList keys;
    for (int row = 0; row < list.count(); ++row) {
        keys.append(list.keyAt(row));
    }
    return keys.join(QLatin1Char(' '));
}

}  // namespace tarvo::test
