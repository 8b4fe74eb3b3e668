// Sorting by a key that costs a look-up: each element's key is worked out once per sort, not once
// per comparison, and the elements are then merge-sorted by a three-way comparison of the keys.

#pragma once

#include "kestrin/core/merge_sort.h"

#include <utility>
#include <vector>

namespace kestrin {

// Sorts `items` by `compareKeys(keyOfLater, keyOfEarlier) < 0`, the keys given by `keyOf(item)`,
// called once for each element; the merge sort's guarantees hold for any comparison.
template <class T, class KeyOf, class CompareKeys>
void sortByKeys(std::vector<T>& items, KeyOf keyOf, CompareKeys compareKeys) {
    using Key = decltype(keyOf(items.front()));
    std::vector<std::pair<Key, T>> keyed;
    keyed.reserve(items.size());
    for (T& item : items) {
        Key key = keyOf(item);
        keyed.emplace_back(std::move(key), std::move(item));
    }
    mergeSort(keyed,
              [&compareKeys](const std::pair<Key, T>& later, const std::pair<Key, T>& earlier) {
                  return compareKeys(later.first, earlier.first) < 0;
              });
    items.clear();
    for (auto& [key, item] : keyed) {
        items.push_back(std::move(item));
    }
}

}  // namespace kestrin
