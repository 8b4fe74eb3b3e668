// Stable sorts of report rows with the record comparisons that need the production to look
// related records up; they go through the shared merge sort, since not all of them are strict
// weak orderings.

#pragma once

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"

namespace tarvo {

template <class R>
void sortWithProductionComparison(kestrin::Production& production, kestrin::RecordList<R>& list,
                                  int (*compare)(kestrin::Production&, const R&, const R&)) {
    kestrin::mergeSort(list, [&production, compare](const std::shared_ptr<R>& later,
                                                    const std::shared_ptr<R>& earlier) {
        return compare(production, *later, *earlier) < 0;
    });
}

}  // namespace tarvo
