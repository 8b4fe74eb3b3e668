#include "kestrin/type_lists/pick_list_ordering.h"

namespace kestrin {

int sortBySortOrder(const IntExt& first, const IntExt& second) {
    return first.sortOrder() >= second.sortOrder() ? 1 : -1;
}

int sortByTitle(const DayNight& first, const DayNight& second) {
    const int result = QString::compare(first.title(), second.title(), Qt::CaseInsensitive);
    return (result > 0) - (result < 0);
}

}  // namespace kestrin
