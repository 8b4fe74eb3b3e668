// The order of slate texts, alone and with take numbers, as clip rows sort by their shot's slate.
// Both orders are consistent (a text never sorts before itself through others), so any sort of
// them gives one order: texts with a "/" come first, by the numbers before and after it; the
// others by the number of their core, then with letters in front before without, then without
// letters behind before with, each letter part compared without regard to case ("A12", "12",
// "12A", "12B", "13"; "12/3" before "12/10").

#pragma once

#include "kestrin/core/merge_sort.h"

#include <QString>
#include <vector>

namespace kestrin {

// -1 when the receiver's slate text sorts first, 1 when the other's does, 0 for the same place.
int sortBySlate(const QString& receiver, const QString& other);
// The same with a take number after the slate. Texts without "/" compare the decimal value of
// their cores (12.5 counts as 12.5), then a core holding a capital (as "12B3") after one without,
// such cores by their text without regard to case, then the letters at the ends as above.
int sortBySlateTake(const QString& receiverSlate, qint64 receiverTake, const QString& otherSlate,
                    qint64 otherTake);

// Sorts the items by the slate text `slateOf` gives (stable: items of the same place keep their
// order).
template <class T, class SlateOf>
void sortItemsBySlate(std::vector<T>& items, SlateOf slateOf) {
    mergeSort(items, [&slateOf](const T& later, const T& earlier) {
        return sortBySlate(slateOf(later), slateOf(earlier)) < 0;
    });
}
// The same by slate text and take number.
template <class T, class SlateOf, class TakeOf>
void sortItemsBySlateTake(std::vector<T>& items, SlateOf slateOf, TakeOf takeOf) {
    mergeSort(items, [&slateOf, &takeOf](const T& later, const T& earlier) {
        return sortBySlateTake(slateOf(later), takeOf(later), slateOf(earlier), takeOf(earlier)) <
               0;
    });
}

}  // namespace kestrin
