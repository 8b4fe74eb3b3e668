// The one sort for comparators that are not strict weak orderings (some record comparisons never
// answer "equal", or disagree with themselves on some pairs). std::sort and std::stable_sort may
// read out of bounds on such a comparator; this bottom-up merge sort only ever asks whether the
// later of two elements belongs before the earlier one, so any answers give some permutation of
// the input, the same one on every run, and a consistent comparator gives the stable order.

#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace kestrin {

// -1, 0 or 1 by the sign of a comparison or difference: the answer comparators give.
inline int compareSign(long long difference) {
    return (difference > 0) - (difference < 0);
}

// Sorts `items` stably: `before(b, a)` is true when b belongs before a. An element moves ahead of
// another only when asked and answered so.
template <class T, class Before>
void mergeSort(std::vector<T>& items, Before before) {
    const std::size_t count = items.size();
    if (count < 2) {
        return;
    }
    std::vector<T> buffer(count);
    std::vector<T>* from = &items;
    std::vector<T>* to = &buffer;
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t start = 0; start < count; start += 2 * width) {
            const std::size_t middle = std::min(start + width, count);
            const std::size_t end = std::min(start + 2 * width, count);
            std::size_t left = start;
            std::size_t right = middle;
            std::size_t out = start;
            while (left < middle && right < end) {
                if (before((*from)[right], (*from)[left])) {
                    (*to)[out++] = std::move((*from)[right++]);
                } else {
                    (*to)[out++] = std::move((*from)[left++]);
                }
            }
            while (left < middle) {
                (*to)[out++] = std::move((*from)[left++]);
            }
            while (right < end) {
                (*to)[out++] = std::move((*from)[right++]);
            }
        }
        std::swap(from, to);
    }
    if (from != &items) {
        items = std::move(*from);
    }
}

// The same sort over keys read once per element before sorting, for an order whose keys cost a
// read of the file (a comparison that looked them up would read them twice per comparison):
// `keyOf(element)` gives an element's key, `before(laterKey, earlierKey)` whether the later
// element belongs before the earlier one. The elements end in the order their keys sort to.
template <class T, class KeyOf, class Before>
void mergeSortByKeys(std::vector<T>& items, KeyOf keyOf, Before before) {
    if (items.size() < 2) {
        return;
    }
    using Key = std::decay_t<decltype(keyOf(items.front()))>;
    std::vector<std::pair<Key, T>> keyed;
    keyed.reserve(items.size());
    for (T& item : items) {
        Key key = keyOf(item);
        keyed.emplace_back(std::move(key), std::move(item));
    }
    mergeSort(keyed, [&before](const std::pair<Key, T>& later, const std::pair<Key, T>& earlier) {
        return before(later.first, earlier.first);
    });
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index] = std::move(keyed[index].second);
    }
}

// Sorts shared objects stably with a three-way record comparison (a negative answer: the first
// belongs before the second; 0: the same place; positive: after). The comparison may answer
// inconsistently; only its answer for (later, earlier) is asked.
template <class T>
void sortWithComparison(std::vector<std::shared_ptr<T>>& items,
                        int (*compare)(const T& first, const T& second)) {
    mergeSort(items, [compare](const std::shared_ptr<T>& later, const std::shared_ptr<T>& earlier) {
        return compare(*later, *earlier) < 0;
    });
}

}  // namespace kestrin
