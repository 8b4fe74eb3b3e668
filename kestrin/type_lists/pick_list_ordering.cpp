/*
 * Compares INT/EXT entries by sort order and DAY/NIGHT entries by title, the latter through the
 * canonical text comparison.
 */
#include "kestrin/type_lists/pick_list_ordering.h"

#include "kestrin/core/merge_sort.h"

namespace kestrin {

int sortBySortOrder(const IntExt& first, const IntExt& second) {
    return compareSortOrderNeverSame(first, second);
}

int sortByTitle(const DayNight& first, const DayNight& second) {
    return compareSign(compareIgnoringCaseCanonically(first.title(), second.title()));
}

// É as U+00C9 and as E with U+0301 both become the second form, so they compare as 0.
int compareIgnoringCaseCanonically(const QString& first, const QString& second) {
    return QString::compare(first.normalized(QString::NormalizationForm_D),
                            second.normalized(QString::NormalizationForm_D), Qt::CaseInsensitive);
}

}  // namespace kestrin
