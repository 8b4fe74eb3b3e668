// The production's kept lists as record lists: the entries of a table that the production keeps
// in its cache while it is open, in the cache's order (INT/EXT and DAY/NIGHT by sort order, sets
// by title, phases by sort order). Combo boxes list them and are indexed by position in them.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"

#include <QString>
#include <QStringList>

namespace tarvo {

template <class R>
kestrin::RecordList<R> keptList(kestrin::Production& production) {
    kestrin::RecordList<R> list;
    for (const kestrin::RecordPtr& record : production.cache(R::tableDef()).records()) {
        list.push_back(std::static_pointer_cast<R>(record));
    }
    return list;
}

// The position of the record with the key in the list; -1 for none or an empty key.
template <class R>
int indexOfKey(const kestrin::RecordList<R>& list, const QString& key) {
    if (key.isEmpty()) {
        return -1;
    }
    for (size_t index = 0; index < list.size(); ++index) {
        if (list[index]->key() == key) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// The records' titles in the list's order: the texts of a combo box indexed by position in it.
template <class Records>
QStringList recordTitles(const Records& records) {
    QStringList titles;
    for (const auto& record : records) {
        titles.append(record->title());
    }
    return titles;
}

}  // namespace tarvo
