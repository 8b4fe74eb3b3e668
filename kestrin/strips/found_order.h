// The order of two looked-up records when either may be missing (removed, or soft-deleted and no
// longer cached): found records in their own order, then the missing ones, which are the same.

#pragma once

#include <memory>

namespace kestrin {

template <class R, class Compare>
int compareFound(const std::shared_ptr<R>& first, const std::shared_ptr<R>& second,
                 Compare compare) {
    if (first && second) {
        return compare(*first, *second);
    }
    if (!first && !second) {
        return 0;
    }
    return first ? -1 : 1;
}

}  // namespace kestrin
